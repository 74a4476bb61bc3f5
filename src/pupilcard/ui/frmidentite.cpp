/*
 * Runs the pupil record card dialog: an identity page, four chart pictures for the three terms and
 * the year, a side panel of marks, and command buttons. Each edit, click or focus loss is handed
 * to the FicheEleve first. affiche() then copies the card's whole state back onto the widgets, so
 * the widgets never hold state of their own. The tab bar picks which chart layer covers the
 * identity page, and AfficheResultats rebuilds the legend, heading and chart from a fresh
 * donnees() snapshot, or prints. Every creeXxx step must run before affiche, which reads each
 * stored widget pointer, including the selector that creeBoutons makes.
 */
#include "pupilcard/ui/frmidentite.h"
#include "classe/modquabrelis3.h"
#include "platform/ui/affichage.h"
#include "platform/ui/validateurcp1252.h"
#include "printing/imprimante.h"
#include "pupilcard/ficheeleve.h"
#include "pupilcard/graphiqueseleve.h"
#include "pupilcard/ui/imagegraphique.h"
#include "shell/vieclasse.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace {

// Background colours are converted by Affichage::couleur. FondsGraphiques is indexed by period
// 0..3, and each chart picture shares its colour with the legend and heading shown over it.
constexpr quint32 FondChamps = 0x0080FFFF;
constexpr quint32 FondNotesLibres = 0x00C0FFFF;
constexpr quint32 FondPanneau = 0x00C00000;
constexpr quint32 FondCelluleClasse = 0x00C0E0FF;
constexpr quint32 FondCelluleEleve = 0x80000005;
constexpr std::array<quint32, 4> FondsGraphiques = {0x00EFFCFC, 0x00EFF0FC, 0x00E2FDFE, 0x00EFFCF1};

// Geometry is given in twips, like the chart sizes in GraphiquesEleve, and Affichage::rectangle
// turns it into widget pixels.
void place(QWidget *w, int gauche, int haut, int largeur, int hauteur)
{
    w->setGeometry(Affichage::rectangle(gauche, haut, largeur, hauteur));
}

// Only the Window role needs autoFillBackground. A Base colour, such as a field's background, is
// painted by the widget itself.
void peint(QWidget *w, quint32 couleur, QPalette::ColorRole role = QPalette::Window)
{
    QPalette p = w->palette();
    p.setColor(role, Affichage::couleur(couleur));
    w->setPalette(p);
    if (role == QPalette::Window)
        w->setAutoFillBackground(true);
}

QGroupBox *cadre(const QString &nom, const QString &titre, QWidget *parent, int gauche, int haut, int largeur,
                 int hauteur)
{
    auto *g = new QGroupBox(titre, parent);
    g->setObjectName(nom);
    place(g, gauche, haut, largeur, hauteur);
    return g;
}

// A caption laid out for a narrower font than the one standing in for it takes the width of its
// text, as far as its frame allows; a caption near the right border may also move left.
void elargitAuTexte(QWidget *w, bool glisse = false)
{
    // Example: a hint of 120 px in a 100 px label at x 150, with the parent's contents ending at
    // 199. With glisse, the limit is 199, so the label moves to 79 and becomes 120 wide. Without
    // glisse, it may reach only 200 − 150 = 50, so it keeps its 100 px.
    const int voulue = w->sizeHint().width();
    // A text that already fits, or a widget with no parent to bound it, is left alone.
    if (voulue <= w->width() || !w->parentWidget())
        return;
    const int droite = w->parentWidget()->contentsRect().right() + 1 - (glisse ? 1 : 0);
    if (glisse && w->x() + voulue > droite)
        w->move(std::max(3, droite - voulue), w->y());
    w->resize(std::max(w->width(), std::min(voulue, droite - w->x())), w->height());
}

QString nomIndexe(const char *nom, int i)
{
    return QString::fromLatin1(nom) + QString::number(i);
}

} // namespace

frmIdentite::frmIdentite(FicheEleve &fiche, QWidget *parent) : QDialog(parent), m_fiche(fiche)
{
    setObjectName(QStringLiteral("frmIdentite"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The dialog cannot be resized, so every absolute position below stays valid.
    setFixedSize(Affichage::pixels(9660), Affichage::pixels(6735));
    if (parent)
        setWindowIcon(parent->windowIcon());

    // The controls were laid out for the small dialog font of 8 points.
    QFont police = font();
    police.setPixelSize(11);
    setFont(police);

    m_onglets = new QTabBar(this);
    m_onglets->setObjectName(QStringLiteral("TabStripIdentite"));
    for (const char *t : {"Elève", "Trimestre 1", "Trimestre 2", "Trimestre 3", "Année"})
        m_onglets->addTab(QString::fromUtf8(t));
    m_onglets->setExpanding(false);
    m_onglets->setUsesScrollButtons(false);
    place(m_onglets, 50, 0, 4155, 330);
    // The tab bar only grows to fit its captions in the current font; it never shrinks below the
    // laid-out width.
    m_onglets->resize(qMax(m_onglets->width(), m_onglets->sizeHint().width()), m_onglets->height());
    // Tab 0 is the identity page; tabs 1 to 4 map to periods 0 to 3 in choisitOnglet.
    connect(m_onglets, &QTabBar::currentChanged, this, &frmIdentite::choisitOnglet);

    // The heading strip of the charts: hidden on the "Elève" tab, where the page does not cover it.
    m_entete = new QWidget(this);
    m_entete->setObjectName(QStringLiteral("pctNomPrenomClasse"));
    // The strip lies over the top of the page area, so it is shown only while a chart covers the
    // page.
    place(m_entete, 960, 405, 5775, 255);
    m_label1 = new QLabel(m_entete);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->move(0, 0);

    m_pageIdentite = new QWidget(this);
    m_pageIdentite->setObjectName(QStringLiteral("pctIdentite"));
    // The page shares its rectangle with the four chart pictures. Whichever layer is raised and
    // visible is the one seen.
    place(m_pageIdentite, 50, 323, 6735, 5350);

    creeIdentite();
    creeGraphiques();
    creeResultats();
    creeBoutons();
    // The dialog opens on the identity tab, where the strip must not show.
    m_entete->hide();
    affiche();
}

frmIdentite::~frmIdentite() = default;

void frmIdentite::OuvreFiche(QWidget *parent)
{
    FeuilleNotes *feuille = modQuabrelis3::Feuille();
    if (!feuille)
        return;
    // The dialog keeps a reference to this local card. That is sound only because exec() is modal
    // and returns before the card goes out of scope.
    FicheEleve fiche(*feuille);
    const int e = modQuabrelis3::EleveCourant;
    fiche.ChargeIdentite(e);
    fiche.ChargeNotes(e);
    frmIdentite carte(fiche, parent);
    carte.exec();
}

// Field i of the card is bound to this line edit. Typing goes through tape(i) and a full redraw,
// while leaving the field reaches quitteTexte through eventFilter.
QLineEdit *frmIdentite::creeTexte(int i, QWidget *parent, int gauche, int haut, int largeur, int hauteur, quint32 fond)
{
    auto *t = new QLineEdit(parent);
    t->setObjectName(nomIndexe("txtIdentite", i));
    t->setMaxLength(32767);
    place(t, gauche, haut, largeur, hauteur);
    peint(t, fond, QPalette::Base);
    t->installEventFilter(this);
    appliqueRegleTexte(t, {});
    // textEdited fires only on user edits, not on setText. So affiche writing the field back does
    // not loop into tape again.
    connect(t, &QLineEdit::textEdited, this, [this, i](const QString &texte) {
        m_fiche.tape(i, texte);
        affiche();
    });
    // affiche reads every index below NombreTextes, so each of those indices must have been
    // created here.
    m_textes[size_t(i)] = t;
    return t;
}

QComboBox *frmIdentite::creeCombo(int i, QWidget *parent, int gauche, int haut, int largeur, int hauteur)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(nomIndexe("cmbIdentite", i));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    place(c, gauche, haut, largeur, hauteur);
    moletteAvecFocus(c);
    m_combos[size_t(i)] = c;
    // Combo 3 is the pupil selector. Its text is read-only, and picking an entry switches the
    // pupil and redraws the chart. Other combos feed choisitCombo from both list picks and typed
    // text.
    if (i == 3) {
        // The selector is picked from, never typed into.
        c->lineEdit()->setReadOnly(true);
        connect(c, &QComboBox::activated, this, [this](int position) {
            m_fiche.choisitEleve(position);
            apresChangementEleve();
        });
        return c;
    }
    appliqueRegleTexte(c, {});
    peint(c, FondChamps, QPalette::Base);
    peint(c->lineEdit(), FondChamps, QPalette::Base);
    // The lambda captures the combo to read the text of the activated position, since activated
    // carries only the index.
    connect(c, &QComboBox::activated, this, [this, i, c](int position) {
        m_fiche.choisitCombo(i, c->itemText(position));
        affiche();
    });
    connect(c->lineEdit(), &QLineEdit::textEdited, this, [this, i](const QString &texte) {
        m_fiche.choisitCombo(i, texte);
        affiche();
    });
    return c;
}

QLabel *frmIdentite::creeLibelle(const QString &nom, const QString &texte, QWidget *parent, int gauche, int haut,
                                 int largeur, int hauteur)
{
    auto *l = new QLabel(texte, parent);
    l->setObjectName(nom);
    place(l, gauche, haut, largeur, hauteur);
    elargitAuTexte(l);
    return l;
}

void frmIdentite::creeIdentite()
{
    QWidget *page = m_pageIdentite;
    // The class, name and first-name captions and the birth date share this 13 px bold font.
    QFont gras = font();
    gras.setBold(true);
    gras.setPixelSize(13);

    QGroupBox *eleve = cadre(QStringLiteral("frmeIdentite0"), QStringLiteral("Elève"), page, 120, 0, 6495, 900);
    m_libellesEleve[0] = creeLibelle(QStringLiteral("lblIdentite0"), {}, eleve, 2205, 130, 1575, 285);
    m_libellesEleve[0]->setAlignment(Qt::AlignCenter);
    m_libellesEleve[1] = creeLibelle(QStringLiteral("lblIdentite1"), {}, eleve, 90, 350, 1575, 255);
    m_libellesEleve[2] = creeLibelle(QStringLiteral("lblIdentite2"), {}, eleve, 90, 600, 1575, 255);
    for (QLabel *l : m_libellesEleve)
        l->setFont(gras);
    QFont grasPetit = font();
    grasPetit.setBold(true);
    grasPetit.setPixelSize(10);
    QLabel *libelleDate =
        creeLibelle(QStringLiteral("lblIdentite3"), QStringLiteral("Date de naissance"), eleve, 5010, 165, 1455, 255);
    libelleDate->setFont(grasPetit);
    // This caption is near the frame's right border, so it may slide left to fit its text.
    elargitAuTexte(libelleDate, true);
    // Field 0 is the birth date. affiche repaints its background from fondDateNaissance each time,
    // so Jaune holds only until the first redraw.
    QLineEdit *date = creeTexte(0, eleve, 5010, 375, 1455, 285, FicheEleve::Jaune);
    date->setFont(gras);
    date->setFrame(false);
    m_cheminPhoto = creeLibelle(QStringLiteral("lblCheminPhoto"), {}, eleve, 1080, 480, 3135, 255);
    // The photo path label stays hidden; affiche still keeps its text current.
    m_cheminPhoto->hide();

    QGroupBox *rl = cadre(QStringLiteral("frmeIdentite1"), QStringLiteral("Coordonnées du responsable légal"), page,
                          105, 870, 6495, 3525);
    // Combos 0 to 2 are title, type of way and town. The town list is refilled from the card in
    // affiche.
    QComboBox *titre = creeCombo(0, rl, 80, 385, 1845, 315);
    titre->addItems(FicheEleve::listeTitres());
    creeLibelle(QStringLiteral("lblIdentite4"), QStringLiteral("Nom"), rl, 1950, 210, 1695, 195);
    creeTexte(1, rl, 1920, 385, 2200, 285, FondChamps);
    creeLibelle(QStringLiteral("lblIdentite5"), QStringLiteral("Prénom"), rl, 4320, 210, 1215, 195);
    creeTexte(2, rl, 4200, 385, 2200, 285, FondChamps);
    creeLibelle(QStringLiteral("lblIdentite6"), QStringLiteral("Adresse (Compléments : chez...., Bât.,...)"), rl, 1950,
                740, 3015, 195);
    creeTexte(3, rl, 1920, 935, 4455, 285, FondChamps);
    creeLibelle(QStringLiteral("lblIdentite7"), QStringLiteral("N°"), rl, 1950, 1280, 495, 195);
    creeTexte(4, rl, 1920, 1460, 615, 285, FondChamps);
    creeCombo(1, rl, 2640, 1460, 1215, 315)->addItems(FicheEleve::listeTypesVoie());
    creeLibelle(QStringLiteral("lblIdentite8"), QStringLiteral("Voie"), rl, 4200, 1280, 1095, 195);
    creeTexte(5, rl, 3840, 1460, 2535, 285, FondChamps);
    creeLibelle(QStringLiteral("lblIdentite9"), QStringLiteral("Code Postal"), rl, 1950, 1880, 975, 195);
    creeTexte(6, rl, 1920, 2075, 975, 285, FondChamps);
    creeLibelle(QStringLiteral("lblIdentite10"), QStringLiteral("Ville/Commune"), rl, 3240, 1880, 1095, 195);
    creeCombo(2, rl, 3000, 2075, 3375, 315);
    creeLibelle(QStringLiteral("lblIdentite11"), QStringLiteral("Téléphone domicile"), rl, 120, 2420, 1575, 195);
    creeTexte(7, rl, 120, 2615, 1920, 285, FondChamps);
    creeLibelle(QStringLiteral("lblIdentite12"), QStringLiteral("Téléphone bureau"), rl, 2400, 2420, 1455, 195);
    creeTexte(8, rl, 2280, 2615, 1920, 285, FondChamps);
    creeLibelle(QStringLiteral("lblIdentite13"), QStringLiteral("Téléphone portable"), rl, 4560, 2420, 1455, 195);
    creeTexte(9, rl, 4440, 2615, 1920, 285, FondChamps);
    creeLibelle(QStringLiteral("lblIdentite14"), QStringLiteral("Profession du Père"), rl, 360, 2970, 1575, 195);
    creeTexte(10, rl, 120, 3165, 2640, 285, FondChamps);
    creeLibelle(QStringLiteral("lblIdentite15"), QStringLiteral("Profession de la Mère"), rl, 3120, 2970, 1575, 195);
    creeTexte(11, rl, 3000, 3165, 3000, 285, FondChamps);

    QGroupBox *divers = cadre(QStringLiteral("Frame1"), QStringLiteral("Projets/Divers"), page, 120, 4390, 6495, 890);
    creeTexte(12, divers, 50, 210, 6375, 285, FondNotesLibres);
    creeTexte(13, divers, 50, 540, 6375, 285, FondNotesLibres);

    // Sex and repeating stay beside every tab.
    struct Groupe {
        const char *cadre, *titre, *nom;
        int haut;
        std::array<const char *, 3> libelles;
        std::array<QRect, 3> places;
    };
    // Each group has a third, never-shown button with id 2. When the card reports option 2,
    // checking that hidden button clears both visible ones, since the button group is exclusive.
    const Groupe groupes[2] = {
        {"frmeIdentite2", "Sexe", "optSexe", 1920, {"Féminin", "Masculin", "fm"},
         {QRect(90, 300, 900, 200), QRect(90, 700, 930, 195), QRect(400, 480, 615, 200)}},
        {"frmeIdentite3", "Doublant ?", "optRedoublant", 2880, {"Oui", "Non", "o/n"},
         {QRect(120, 300, 735, 195), QRect(120, 700, 855, 195), QRect(360, 480, 615, 195)}},
    };
    QFont petite = font();
    petite.setPixelSize(10);
    for (int g = 0; g < 2; ++g) {
        // A little wider to the left than the buttons under them, and a smaller font, so that
        // "Masculin" fits whole.
        QGroupBox *c = cadre(QString::fromLatin1(groupes[g].cadre), QString::fromUtf8(groupes[g].titre), this, 8430,
                             groupes[g].haut, 1145, 945);
        auto *groupe = new QButtonGroup(c);
        for (int o = 0; o < 3; ++o) {
            auto *b = new QRadioButton(QString::fromUtf8(groupes[g].libelles[size_t(o)]), c);
            b->setObjectName(nomIndexe(groupes[g].nom, o));
            b->setFont(petite);
            const QRect &r = groupes[g].places[size_t(o)];
            place(b, r.x(), r.y(), r.width(), r.height());
            elargitAuTexte(b, true);
            b->setVisible(o < 2);
            groupe->addButton(b, o);
            // The filter lets leaving an option report quitteOption to the card.
            b->installEventFilter(this);
            connect(b, &QRadioButton::clicked, this, [this, g, o] {
                m_fiche.cliqueOption(FicheEleve::Groupe(g), o);
                affiche();
            });
            m_options[size_t(g)][size_t(o)] = b;
        }
        // The two shown options stay one under the other.
        const int gauche = std::min(m_options[size_t(g)][0]->x(), m_options[size_t(g)][1]->x());
        for (int o = 0; o < 2; ++o)
            m_options[size_t(g)][size_t(o)]->move(gauche, m_options[size_t(g)][size_t(o)]->y());
    }
}

void frmIdentite::creeBoutons()
{
    struct Bouton {
        const char *texte;
        int gauche, haut, largeur;
    };
    // The order fixes the indices used below and in affiche: 0 OK, 1 Annuler, 2 Valider, 3
    // previous, 4 next, 5 Imprimer.
    static constexpr Bouton boutons[6] = {
        {"OK", 8475, 4080, 1100},           {"Annuler", 8475, 4560, 1100},       {"Valider", 8475, 5040, 1100},
        {"Elève précédent", 2160, 6340, 1335}, {"Elève suivant", 3720, 6340, 1215}, {"Imprimer", 8475, 5760, 1100},
    };
    for (int i = 0; i < 6; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(boutons[i].texte), this);
        b->setObjectName(nomIndexe("cmdIdentite", i));
        // With autoDefault off, pressing Enter in a field does not trigger a push button.
        b->setAutoDefault(false);
        place(b, boutons[i].gauche, boutons[i].haut, boutons[i].largeur, 375);
        m_boutons[size_t(i)] = b;
    }
    connect(m_boutons[0], &QPushButton::clicked, this, [this] {
        // The card applies its changes before accept() closes the dialog. Annuler rejects without
        // calling the card at all.
        m_fiche.Ok();
        accept();
    });
    connect(m_boutons[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(m_boutons[2], &QPushButton::clicked, this, [this] {
        m_fiche.Valider();
        affiche();
    });
    connect(m_boutons[3], &QPushButton::clicked, this, [this] {
        m_fiche.Precedent();
        apresChangementEleve();
    });
    connect(m_boutons[4], &QPushButton::clicked, this, [this] {
        m_fiche.Suivant();
        apresChangementEleve();
    });
    connect(m_boutons[5], &QPushButton::clicked, this, &frmIdentite::imprime);

    // The selector's item positions follow the order of selecteur(), so the position passed to
    // choisitEleve indexes that same list. Each item also carries its grid row as data.
    QComboBox *selecteur = creeCombo(3, this, 3600, 5880, 3135, 315);
    for (const FicheEleve::EntreeSelecteur &e : m_fiche.selecteur())
        selecteur->addItem(e.texte, e.ligne);
}

void frmIdentite::creeResultats()
{
    // The marks panel fills the strip between the page area and the option groups, and appears
    // only once a chart or a print has been requested.
    m_panneauNotes = new QFrame(this);
    m_panneauNotes->setObjectName(QStringLiteral("frmeNotes1"));
    place(m_panneauNotes, 6795, 0, 1635, 6735);
    peint(m_panneauNotes, FondPanneau);
    m_panneauNotes->hide();
    for (int i = 0; i < 2; ++i) {
        QLabel *l = creeLibelle(i == 0 ? QStringLiteral("lblEleve") : QStringLiteral("lblClasse"),
                                i == 0 ? QStringLiteral("Elève") : QStringLiteral("Classe"), m_panneauNotes,
                                i == 0 ? 120 : 960, 0, 615, 255);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
    }
    QFont petite = font();
    petite.setPixelSize(10);
    for (int t = 1; t <= 3; ++t)
        for (int k = 1; k <= 10; ++k) {
            const int n = ResultatsEleve::slot(t, k);
            // Each term block is 2160 twips tall, with rows 210 apart below a 240 heading. For
            // example, t = 2, k = 3 gives 240 + 2160 + 420 = 2820.
            const int haut = 240 + 2160 * (t - 1) + 210 * (k - 1);
            for (int c = 0; c < 2; ++c) {
                // The names carry 30 + n, the text slot each label displays.
                QLabel *l = creeLibelle(nomIndexe(c == 0 ? "lblNoteEleve" : "lblNoteClasse", 30 + n), {},
                                        m_panneauNotes, c == 0 ? 30 : 840, haut, 735, 195);
                l->setFont(petite);
                peint(l, c == 0 ? FondCelluleEleve : FondCelluleClasse);
                (c == 0 ? m_notesEleve : m_notesClasse)[size_t(n)] = l;
            }
        }
}

void frmIdentite::creeGraphiques()
{
    for (int i = 0; i < 4; ++i) {
        auto *image = new ImageGraphique(this);
        image->setObjectName(nomIndexe("pctResultatEleve", i));
        // All four pictures start hidden over the page, each painted with its period's background.
        place(image, 50, 323, 6735, 5350);
        peint(image, FondsGraphiques[size_t(i)]);
        image->hide();
        m_images[size_t(i)] = image;
    }
    m_legende = new ImageGraphique(this);
    m_legende->setObjectName(QStringLiteral("pctLegende"));
    // The legend sits near the bottom of the chart area and must be raised above the chosen
    // picture to be seen.
    place(m_legende, 70, 5040, 3495, 600);
    m_legende->hide();
}

void frmIdentite::affiche()
{
    const FicheEleve &f = m_fiche;
    setWindowTitle(f.titreFenetre());
    m_libellesEleve[0]->setText(f.classe());
    m_libellesEleve[1]->setText(f.nom());
    m_libellesEleve[2]->setText(f.prenom());
    for (QLabel *l : {m_libellesEleve[1], m_libellesEleve[2]})
        l->adjustSize();
    m_cheminPhoto->setText(f.cheminPhoto());
    const bool lectureSeule = f.lectureSeule();
    for (int i = 0; i < FicheEleve::NombreTextes; ++i) {
        QLineEdit *t = m_textes[size_t(i)];
        // Fields are written only when they differ. affiche runs on every keystroke, and setText
        // would otherwise reset the cursor and undo history of the field being typed in.
        if (t->text() != f.texte(i))
            t->setText(f.texte(i));
        t->setReadOnly(lectureSeule);
    }
    // The birth-date colour depends on the card's state, so it is reapplied on each redraw.
    peint(m_textes[0], f.fondDateNaissance(), QPalette::Base);
    for (int i = 0; i < FicheEleve::NombreCombos; ++i) {
        QComboBox *c = m_combos[size_t(i)];
        // The town list is rebuilt only when it differs from the card's list. Clearing it on every
        // redraw would also wipe the text being typed.
        if (i == FicheEleve::Ville) {
            QStringList liste;
            for (int j = 0; j < c->count(); ++j)
                liste << c->itemText(j);
            if (liste != f.listeVilles()) {
                c->clear();
                c->addItems(f.listeVilles());
            }
        }
        // The edit text is set after any refill, which restores it if clear() emptied it.
        if (c->currentText() != f.combo(i))
            c->setEditText(f.combo(i));
        c->setEnabled(!lectureSeule);
    }
    for (int g = 0; g < 2; ++g)
        for (int o = 0; o < 3; ++o) {
            QRadioButton *b = m_options[size_t(g)][size_t(o)];
            // Only the button matching the card's option is checked. If the card reports no option
            // in 0..2, the previous check is left as it was.
            if (o == f.option(FicheEleve::Groupe(g)))
                b->setChecked(true);
            b->setEnabled(!lectureSeule);
        }
    m_combos[3]->setEditText(f.texteSelecteur());
    m_boutons[2]->setEnabled(f.validerActif());
    m_boutons[3]->setEnabled(f.precedentActif());
    m_boutons[4]->setEnabled(f.suivantActif());
    const ResultatsEleve &r = f.resultats();
    // The panel shows the text slots (mark as stored, " / ", maximum), not the values rescaled to
    // 20 that the charts use.
    for (size_t n = 0; n < 30; ++n) {
        m_notesEleve[n]->setText(r.eleve[ResultatsEleve::DebutTextes + n]);
        m_notesClasse[n]->setText(r.classe[ResultatsEleve::DebutTextes + n]);
    }
}

// Returns the period of the chart shown, or −1 on the identity tab. choisitOnglet shows at most
// one picture.
int frmIdentite::graphiqueVisible() const
{
    for (int i = 0; i < 4; ++i)
        if (m_images[size_t(i)]->isVisible())
            return i;
    return -1;
}

// After a pupil change, only a visible chart needs redrawing. On the identity tab, affiche is
// enough.
void frmIdentite::apresChangementEleve()
{
    affiche();
    const int periode = graphiqueVisible();
    if (periode >= 0)
        AfficheResultats(periode, -1);
}

// Tab 0 hides every chart layer so the identity page shows through. Tab k shows picture k − 1,
// gives the legend and heading that picture's background, and raises them above it; tab 4, for
// example, shows the year chart, period 3.
void frmIdentite::choisitOnglet(int onglet)
{
    if (onglet == 0) {
        for (QWidget *image : m_images)
            image->hide();
        m_legende->hide();
        m_entete->hide();
        m_panneauNotes->hide();
        return;
    }
    const int periode = onglet - 1;
    const quint32 fond = FondsGraphiques[size_t(periode)];
    for (int i = 0; i < 4; ++i) {
        QWidget *image = m_images[size_t(i)];
        image->setVisible(i == periode);
        if (i == periode) {
            image->raise();
            peint(m_legende, fond);
            m_legende->show();
            m_legende->raise();
        }
    }
    peint(m_entete, fond);
    m_entete->show();
    m_entete->raise();
    // −1 asks for the screen rather than a printer.
    AfficheResultats(periode, -1);
}

// Each call takes a new snapshot of the card. The panel is shown and the legend refreshed on both
// paths. Any destination other than −1 prints that period's sheet and returns whether the job
// succeeded, leaving the heading and picture as they were.
bool frmIdentite::AfficheResultats(int periode, int destination)
{
    using namespace GraphiquesEleve;
    const Donnees d = donnees(m_fiche);
    m_panneauNotes->show();
    m_legende->fixePage(legende(d));
    if (destination != -1)
        return Impression::imprime(feuilleImprimee(d, periode));
    m_label1->setText(titre(d, periode));
    m_label1->adjustSize();
    m_images[size_t(periode)]->fixePage(graphique(d, periode, Surface::Ecran));
    return true;
}

// The chart shown prints its page; the "Elève" tab prints the four pages, one job each, and
// stops at the first that fails, so the teacher is told once.
void frmIdentite::imprime()
{
    // From a chart tab, only that period prints.
    const int periode = graphiqueVisible();
    if (periode >= 0) {
        AfficheResultats(periode, 0);
        return;
    }
    for (int p = 0; p < 4; ++p)
        if (!AfficheResultats(p, 0))
            return;
}

// Leaving a text field commits it through quitteTexte(i), and leaving any option button calls
// quitteOption, each followed by a redraw. The event is then passed on, never consumed.
bool frmIdentite::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusOut) {
        for (int i = 0; i < FicheEleve::NombreTextes; ++i)
            if (o == m_textes[size_t(i)]) {
                m_fiche.quitteTexte(i);
                affiche();
                break;
            }
        for (const auto &groupe : m_options)
            for (QRadioButton *b : groupe)
                if (o == b) {
                    m_fiche.quitteOption();
                    affiche();
                }
    }
    return QDialog::eventFilter(o, e);
}

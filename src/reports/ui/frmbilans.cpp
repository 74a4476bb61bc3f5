/*
 * Builds the modal statistics dialog and keeps its widgets in step with a NavigateurBilans. The
 * constructor loads the table from the sheet, then creates widgets back to front: the heading, the
 * scrolling grid of cell labels with its fixed column of row titles, the chart frame with pie,
 * histogram, ranking, legend and buttons, and finally the tab strip. Each tab change or click goes
 * to the navigator, and execute carries out the returned Action by drawing a chart or filling the
 * ranking. suitNavigateur then applies the navigator's visibility and enabled flags. Printing
 * turns the table or the current picture into an Impression document.
 */
#include "reports/ui/frmbilans.h"
#include "classe/modquabrelis3.h"
#include "platform/ui/affichage.h"
#include "platform/dialogues.h"
#include "reports/classements.h"
#include "printing/imprimante.h"
#include "reports/graphiquesbilan.h"
#include "reports/imprimebilan.h"
#include "reports/imprimegraphique.h"
#include "reports/ui/graphiquehistogramme.h"
#include "reports/ui/graphiquesecteurs.h"
#include "sheet/feuillenotes.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTabBar>

#include <algorithm>

namespace {

using Affichage::rectangle;
using C = FeuilleNotes::Controle;

// Left edges of the 14 column labels for rows 0 to 14. Rows from 15 use 735 × s instead, which
// differs slightly: for s = 3 it is 2210 here and 2205 there.
constexpr int GauchesColonnes[14] = {0, 740, 1470, 2210, 2940, 3680, 4410, 5150, 5880, 6620, 7350, 8080, 8820, 9560};

int hautLigne(int r)
{
    static constexpr int Hauts[15] = {240, 480, 720, 970, 1210, 1450, 1710, 1950, 2190, 2440, 2680, 2920, 3180, 3420, 3660};
    if (r < 15)
        return Hauts[r];
    // Rows from 15 and rows from 21 each start after a gap, then are spaced 240 apart: r = 15 at
    // 3960, r = 20 at 5160, r = 21 at 5430. The rules at 3930 and 5410 lie in those gaps.
    if (r <= 20)
        return 3960 + 240 * (r - 15);
    return 5430 + 240 * (r - 21);
}

int gaucheCellule(int s, int r)
{
    return r >= 15 ? 735 * s : GauchesColonnes[s];
}

// Background of a row's title and cells, or 0 for the default.
quint32 fondLigne(int r)
{
    static constexpr quint32 Trois[3] = {0x008080FF, 0x00C0E0FF, 0x00C0FFC0};
    static constexpr quint32 Six[6] = {0x000000C0, 0x000000FF, 0x008080FF, 0x0080C0FF, 0x00C0FFC0, 0x0048F455};
    // Rows 0 to 2 get a fixed value here, but creeTable passes 0 for their titles instead.
    // Examples: r = 7 takes Trois[1] and r = 22 takes Six[1].
    if (r < 3)
        return 0x00FFFFFF;
    if (r < 15)
        return Trois[(r - 3) % 3];
    return Six[(r - 15) % 6];
}

void colore(QWidget *w, const QColor &fond)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fond);
    w->setPalette(p);
    // Without auto-fill the palette's Window colour is not painted.
    w->setAutoFillBackground(true);
}

QFrame *regle(QWidget *parent, int gauche, int haut, int longueur, int epaisseurPixels)
{
    auto *l = new QFrame(parent);
    l->setObjectName(QStringLiteral("lnSeparation"));
    // The thickness is given in pixels and not converted, unlike the position and length.
    l->setGeometry(Affichage::pixels(gauche), Affichage::pixels(haut), Affichage::pixels(longueur), epaisseurPixels);
    colore(l, Qt::black);
    return l;
}

QPushButton *bouton(QWidget *parent, int index, const QString &texte, int gauche, int haut, int largeur, int hauteur)
{
    auto *b = new QPushButton(texte, parent);
    b->setObjectName(QStringLiteral("cmdHistogrammes%1").arg(index));
    b->setGeometry(rectangle(gauche, haut, largeur, hauteur));
    // Push buttons in a QDialog are autoDefault by default, which lets Enter press the focused
    // one; this turns that off.
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmBilans::frmBilans(FeuilleNotes &feuille, NavigateurBilans::Memoire &memoire, QWidget *parent)
    : QDialog(parent), m_feuille(feuille), m_navigateur(memoire, modQuabrelis3::TrimestreCourant),
      m_trimestre(modQuabrelis3::TrimestreCourant)
{
    setObjectName(QStringLiteral("frmBilans"));
    setWindowTitle(QStringLiteral("Quabrelis - Bilans"));
    setModal(true);
    resize(Affichage::pixels(8880), Affichage::pixels(7620));

    // The table is loaded before any widget, because creeTable reads its label texts from m_table.
    m_table = Bilans::ChargeTableBilan(feuille, m_trimestre, modQuabrelis3::NoteMaximaleDevoir);

    // Back to front: the heading, the cells, the scroll bar, the row titles, the chart frame, the tabs.
    m_entete = new QLabel(this);
    m_entete->setObjectName(QStringLiteral("lblEnteteBilan"));
    QFont gras = font();
    gras.setBold(true);
    m_entete->setFont(gras);
    static const char *const Entetes[3] = {" Bilan du premier Trimestre", " Bilan du deuxième Trimestre",
                                           " Bilan du troisième Trimestre"};
    if (m_trimestre >= 1 && m_trimestre <= 3)
        m_entete->setText(QString::fromUtf8(Entetes[m_trimestre - 1]));
    m_entete->move(Affichage::pixels(4500), Affichage::pixels(60));
    m_entete->adjustSize();

    creeTable();
    creeGraphiques();

    m_onglets = new QTabBar(this);
    m_onglets->setObjectName(QStringLiteral("TabStripBilans"));
    for (const char *t : {"Bilan complet", "Secteurs", "Histogrammes", "Classement"})
        m_onglets->addTab(QString::fromUtf8(t));
    // Tight tabs, so that the four stand in the strip's place before the heading.
    m_onglets->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 2px 5px; border: 1px solid #a0a0a0; border-bottom: none; background: #e4e4e4; }"
        "QTabBar::tab:selected { background: white; }"));
    m_onglets->setExpanding(false);
    m_onglets->setUsesScrollButtons(false);
    const QRect place = rectangle(-15, 45, 4150, 315);
    // The strip is at least as wide as its tabs need, even if that exceeds the planned width.
    m_onglets->setGeometry(place.x(), place.y(), std::max(place.width(), m_onglets->sizeHint().width()), place.height());
    // The heading lies under the controls: it starts past the strip when the strip is wider here.
    m_entete->move(std::max(m_entete->x(), m_onglets->geometry().right() + 8), m_entete->y());
    // Connected after the tabs are added, so selecting the first tab during setup does not reach
    // the navigator, which already starts on tab 1.
    connect(m_onglets, &QTabBar::currentChanged, this, &frmBilans::ongletChoisi);

    m_boutons[4] = bouton(this, 4, QStringLiteral("Imprimer"), 7800, 40, 855, 275);
    // Every m_boutons entry exists by now: creeGraphiques made all of them except button 4.
    for (int i = 0; i < 8; ++i)
        connect(m_boutons[size_t(i)], &QPushButton::clicked, this, [this, i] { boutonClique(i); });
    // Applies the navigator's initial state, tab 1 with the chart frame hidden.
    suitNavigateur();
}

frmBilans::~frmBilans() = default;

void frmBilans::creeTable()
{
    m_cellules = new QFrame(this);
    m_cellules->setObjectName(QStringLiteral("frmeBilanComplet"));
    // The cell frame is wider than the window, and the scroll bar slides it under the title frame.
    // The title frame is raised and filled with the window colour, so scrolled cells do not show
    // through it.
    m_cellules->setGeometry(rectangle(1500, 360, 11955, 7335));
    m_titres = new QFrame(this);
    m_titres->setObjectName(QStringLiteral("Frame1"));
    m_titres->setGeometry(rectangle(0, 240, 1500, 7000));
    colore(m_titres, palette().color(QPalette::Window));
    colore(m_cellules, palette().color(QPalette::Window));

    QFont gras = font();
    gras.setBold(true);
    auto etiquette = [&](int i, QWidget *parent, const QRect &place, quint32 fond) {
        auto *l = new QLabel(m_table.LblBilanComplet[size_t(i)], parent);
        l->setObjectName(QStringLiteral("LblBilanComplet%1").arg(i));
        l->setGeometry(place);
        if (fond)
            colore(l, Affichage::couleur(fond));
        m_etiquettes[size_t(i)] = l;
        return l;
    };
    // Headers and row titles keep their places: a text wider than its label takes a smaller face.
    for (int s = 0; s < Bilans::NombreSeries; ++s) {
        // Header labels take indices 1 to NombreSeries, row titles 17 + r, and cells
        // Bilans::cellule(s, r). All of them are kept in m_etiquettes.
        QLabel *entete = etiquette(1 + s, m_cellules, rectangle(GauchesColonnes[s], 0, 750, 255), 0);
        Affichage::ajusteTexte(entete, entete->font(), Qt::AlignCenter);
    }
    for (int r = 0; r < Bilans::NombreLignes; ++r) {
        // The title frame starts 120 above the cell frame, so the + 120 puts each title level with
        // its cells. For the same reason, the title rules at 4050 and 5530 line up with the cell
        // rules at 3930 and 5410.
        QLabel *titre = etiquette(17 + r, m_titres, rectangle(30, hautLigne(r) + 120, 1470, 255), r < 3 ? 0 : fondLigne(r));
        titre->setToolTip(Bilans::bulleLigne(r));
        Affichage::ajusteTexte(titre, r == 0 ? gras : titre->font(), Qt::AlignLeft | Qt::AlignVCenter);
        for (int s = 0; s < Bilans::NombreSeries; ++s) {
            QLabel *c = etiquette(Bilans::cellule(s, r), m_cellules, rectangle(gaucheCellule(s, r), hautLigne(r), 750, 255),
                                  fondLigne(r));
            c->setAlignment(Qt::AlignCenter);
            c->setFrameShape(QFrame::Box);
            if (r == 0)
                c->setFont(gras);
        }
    }
    regle(m_cellules, 0, 3930, 10300, 3);
    regle(m_cellules, 0, 5410, 10300, 2);
    regle(m_titres, 30, 4050, 1520, 3);
    regle(m_titres, 30, 5530, 1520, 2);

    m_defilement = new QScrollBar(Qt::Horizontal, this);
    m_defilement->setObjectName(QStringLiteral("HScroll1"));
    // A value v moves the cell frame to 1500 − v, so the maximum 4276 slides it that far left.
    // Each single step moves one 750-wide column.
    m_defilement->setRange(0, 4276);
    m_defilement->setSingleStep(750);
    m_defilement->setPageStep(7500);
    m_defilement->setGeometry(Affichage::pixels(-20), Affichage::pixels(7245), width() - Affichage::pixels(100),
                              Affichage::pixels(255));
    connect(m_defilement, &QScrollBar::valueChanged, this,
            [this](int v) { m_cellules->move(Affichage::pixels(1500 - v), m_cellules->y()); });
    m_titres->raise();
}

void frmBilans::creeGraphiques()
{
    m_graphiques = new QFrame(this);
    m_graphiques->setObjectName(QStringLiteral("frmeGraphiques"));
    m_graphiques->setGeometry(rectangle(0, 360, 11895, 7455));
    colore(m_graphiques, palette().color(QPalette::Window));
    // Stays hidden until suitNavigateur sees a tab other than the first.
    m_graphiques->hide();

    m_secteurs = new GraphiqueSecteurs(m_graphiques);
    m_secteurs->setGeometry(rectangle(120, 0, Bilans::LargeurGraphique, Bilans::HauteurGraphique));
    m_histogramme = new GraphiqueHistogramme(m_graphiques);
    // The pie and the histogram share one place; only the navigator's flags decide which one
    // shows.
    m_histogramme->setGeometry(m_secteurs->geometry());
    creeClassement(m_graphiques);

    QFont gras = font();
    gras.setBold(true);
    for (int c = 0; c < 6; ++c) {
        auto *l = new QLabel(Bilans::texteLegende(c), m_graphiques);
        l->setObjectName(QStringLiteral("lblHistogramme%1").arg(34 + c));
        static constexpr int Hauts[6] = {5820, 6075, 6315, 6555, 6795, 7035};
        // Same heights as the printed legend, shifted 120 right to match the pictures.
        l->setGeometry(rectangle(120, Hauts[c], 4095, 195));
        l->setFont(gras);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, Affichage::couleur(Bilans::CouleursClasses[size_t(c)]));
        p.setColor(QPalette::WindowText, Bilans::legendeEnBlanc(c) ? Qt::white : Qt::black);
        l->setPalette(p);
        l->setAutoFillBackground(true);
    }
    auto legende = [&](int i, const char *texte, int haut) {
        auto *l = new QLabel(QString::fromUtf8(texte), m_graphiques);
        l->setObjectName(QStringLiteral("lblHistogramme%1").arg(i));
        l->setGeometry(rectangle(5520, haut, 1695, 195));
        l->setAlignment(Qt::AlignCenter);
    };
    legende(32, "Devoirs", 6000);
    legende(33, "Trimestre", 6615);

    // Button 4 is made on the dialog itself, so it remains visible while the chart frame is
    // hidden.
    m_boutons[0] = bouton(m_graphiques, 0, QStringLiteral("Imprimer "), 7800, 6360, 900, 375);
    m_boutons[1] = bouton(m_graphiques, 1, QStringLiteral("Histogrammes"), 4560, 6840, 855, 275);
    m_boutons[2] = bouton(m_graphiques, 2, QStringLiteral("Précédent"), 5520, 6225, 900, 275);
    m_boutons[3] = bouton(m_graphiques, 3, QStringLiteral("Suivant"), 6510, 6225, 855, 275);
    m_boutons[5] = bouton(m_graphiques, 5, QStringLiteral("Précedent"), 5520, 6840, 900, 275);
    m_boutons[6] = bouton(m_graphiques, 6, QStringLiteral("Suivant"), 6510, 6840, 855, 275);
    m_boutons[7] = bouton(m_graphiques, 7, QStringLiteral("Année"), 4560, 6480, 855, 275);
}

void frmBilans::creeClassement(QWidget *cadre)
{
    m_classement = new QWidget(cadre);
    m_classement->setObjectName(QStringLiteral("pctClassement"));
    m_classement->setGeometry(rectangle(120, 0, 8655, 5775));
    colore(m_classement, Affichage::couleur(0x80000005));

    m_txtClassement = new QPlainTextEdit(m_classement);
    m_txtClassement->setObjectName(QStringLiteral("txtClassement"));
    m_txtClassement->setGeometry(rectangle(-20, 0, 8655, 5775));
    m_txtClassement->setReadOnly(true);
    m_txtClassement->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtClassement->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto *bande = new QWidget(m_classement);
    bande->setObjectName(QStringLiteral("pctClassementEntete"));
    bande->setGeometry(rectangle(-20, 0, 8380, 375));
    colore(bande, palette().color(QPalette::Window));
    m_lblClassement[0] = new QLabel(Bilans::EnteteClassement, bande);
    m_lblClassement[0]->setGeometry(rectangle(0, 120, 2190, 195));
    m_lblClassement[0]->adjustSize(); // the face here is wider than the one the strip was drawn for
    m_lblClassement[1] = new QLabel(QStringLiteral("Label2"), bande);
    m_lblClassement[1]->move(Affichage::pixels(2640), Affichage::pixels(45));
    QFont gras = font();
    gras.setBold(true);
    m_lblClassement[1]->setFont(gras);
    m_lblClassement[1]->adjustSize();
    for (int i = 0; i < 2; ++i)
        m_lblClassement[size_t(i)]->setObjectName(QStringLiteral("lblClassement%1").arg(i));
    m_numeroDevoir = new QLabel(bande);
    m_numeroDevoir->setObjectName(QStringLiteral("lblNumeroDevoir"));
    m_numeroDevoir->setGeometry(rectangle(6480, 120, 615, 255));
    // The number labels stay hidden; suitNavigateur only copies the navigator's numbers into them.
    m_numeroDevoir->hide();
    m_numeroTrimestre = new QLabel(bande);
    m_numeroTrimestre->setObjectName(QStringLiteral("lblNumeroTrimestre"));
    m_numeroTrimestre->setGeometry(rectangle(7440, 120, 855, 255));
    m_numeroTrimestre->hide();
    for (int x : {540, 1250}) {
        auto *r = new QFrame(m_classement);
        r->setObjectName(QStringLiteral("pctClassementSeparation"));
        r->setGeometry(Affichage::pixels(x), Affichage::pixels(120), 1, Affichage::pixels(11535));
        colore(r, Qt::black);
    }
}

void frmBilans::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    // The guard covers any call made before creeTable has created the scroll bar.
    if (m_defilement)
        m_defilement->resize(frameGeometry().width() - Affichage::pixels(100), m_defilement->height());
}

void frmBilans::ongletChoisi(int index)
{
    // Tab indices from 0 become the navigator's 1 to 4. The action runs first, then the widgets
    // take the new flags.
    execute(m_navigateur.choisitOnglet(index + 1));
    suitNavigateur();
}

void frmBilans::boutonClique(int index)
{
    execute(m_navigateur.clic(index));
    suitNavigateur();
}

void frmBilans::execute(const NavigateurBilans::Action &a)
{
    using A = NavigateurBilans::Action;
    switch (a.genre) {
    case A::Secteurs: AfficheSecteurs(a.argument); break;
    case A::Histogramme: AfficheHistogramme(a.argument); break;
    case A::ClassementTrimestre: ClassementTrimestre(a.argument); break;
    case A::ClassementAnnuel: ClassementAnnuel(); break;
    case A::ClassementDevoirs: ClassementDevoirs(a.argument); break;
    case A::ImprimeBilan: ImprimeBilan(); break;
    case A::ImprimeVue: ImprimeVue(); break;
    case A::Aucune: break;
    }
}

// The widgets follow the navigator: which frame and picture show, which buttons act.
void frmBilans::suitNavigateur()
{
    const NavigateurBilans &n = m_navigateur;
    m_graphiques->setVisible(n.cadreGraphiquesVisible());
    m_entete->setVisible(n.enteteVisible());
    m_secteurs->setVisible(n.secteursVisible());
    m_histogramme->setVisible(n.histogrammeVisible());
    m_classement->setVisible(n.classementVisible());
    for (int b = 0; b < 8; ++b) {
        m_boutons[size_t(b)]->setVisible(n.boutonVisible(b));
        m_boutons[size_t(b)]->setEnabled(n.boutonActif(b));
    }
    m_numeroDevoir->setText(n.numeroDevoir());
    m_numeroTrimestre->setText(n.numeroTrimestre());
}

QString frmBilans::titreGraphique(int indiceClasses) const
{
    return Bilans::TitreGraphique(indiceClasses, m_feuille.texte(C::Trimestre, 0), m_feuille.texte(C::Trimestre, 2),
                                  m_trimestre);
}

void frmBilans::AfficheSecteurs(int indiceClasses)
{
    std::array<int, 6> comptes{};
    // Both pictures receive the title, so whichever one shows next already carries it.
    for (int i = 0; i < 6; ++i)
        comptes[size_t(i)] = m_table.compteClasse(indiceClasses, i);
    const QString titre = titreGraphique(indiceClasses);
    m_secteurs->dessine(Bilans::AfficheSecteurs(comptes), titre);
    m_histogramme->fixeLegende(titre);
}

void frmBilans::AfficheHistogramme(int indiceClasses)
{
    // Series beyond 416 draw nothing, as the navigator also ignores them for its buttons.
    if (indiceClasses > 416)
        return;
    std::array<QString, 6> comptes;
    for (int i = 0; i < 6; ++i)
        comptes[size_t(i)] = m_table.LblBilanComplet[size_t(indiceClasses + i)];
    const QString titre = titreGraphique(indiceClasses);
    m_histogramme->dessine(Bilans::AfficheHistogramme(comptes), titre);
    m_secteurs->fixeLegende(titre);
}

void frmBilans::afficheClassement(const QString &texte)
{
    // The CRLF text is kept for printing, where ImprimeClassement splits on CRLF; only the
    // displayed copy uses plain newlines.
    m_texteClassement = texte;
    QString affiche = texte;
    affiche.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_txtClassement->setPlainText(affiche);
}

void frmBilans::ClassementTrimestre(int t)
{
    // A trimester outside 1 to 3 shows the opening text and leaves the title label unchanged.
    if (t < 1 || t > 3) {
        afficheClassement(Bilans::OuvertureClassement);
        return;
    }
    m_lblClassement[1]->setText(
        Bilans::TitreClassementTrimestre(t, m_feuille.texte(C::Trimestre, 0), m_feuille.texte(C::Trimestre, 2)));
    m_lblClassement[1]->adjustSize();
    afficheClassement(Bilans::TexteClassement(Bilans::serieTrimestre(m_feuille, t), Bilans::GenreClassement::Trimestre));
}

void frmBilans::ClassementAnnuel()
{
    m_lblClassement[1]->setText(Bilans::TitreClassementAnnuel(m_feuille.texte(C::Trimestre, 0), m_feuille.texte(C::Trimestre, 2)));
    m_lblClassement[1]->adjustSize();
    afficheClassement(Bilans::TexteClassement(Bilans::serieAnnee(m_feuille), Bilans::GenreClassement::Annee));
}

void frmBilans::ClassementDevoirs(int k)
{
    Plateforme::dialogues().pointeurOccupe(true);
    m_lblClassement[1]->setText(Bilans::TitreClassementDevoir(k, m_trimestre, m_feuille.texte(C::Trimestre, 0),
                                                              m_feuille.texte(C::Trimestre, 2)));
    m_lblClassement[1]->adjustSize();
    afficheClassement(Bilans::TexteClassement(Bilans::serieDevoir(m_feuille, k), Bilans::GenreClassement::Devoir));
    Plateforme::dialogues().pointeurOccupe(false);
}

void frmBilans::ImprimeBilan()
{
    // The footer takes today's date from modQuabrelis3::DateDuJour.
    Impression::imprime(Bilans::ImprimeBilan(Bilans::contenuImprime(m_table, m_feuille, modQuabrelis3::DateDuJour())));
}

void frmBilans::ImprimeVue()
{
    switch (m_navigateur.vue()) {
    case NavigateurBilans::Vue::Secteurs:
        // Each view prints what its widget last drew, under the title its legend shows.
        Impression::imprime(Bilans::ImprimeSecteurs(m_secteurs->dessin(), m_secteurs->legende()->text()));
        break;
    case NavigateurBilans::Vue::Histogramme:
        Impression::imprime(Bilans::ImprimeHistogramme(m_histogramme->dessin(), m_histogramme->legende()->text()));
        break;
    case NavigateurBilans::Vue::Classement:
        Impression::imprime(Bilans::ImprimeClassement(m_lblClassement[1]->text(), m_texteClassement));
        break;
    }
}

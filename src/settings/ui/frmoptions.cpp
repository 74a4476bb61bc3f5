/*
 * Lays out the options window as a view of the one EtatOptions that Options() returns. Each click
 * goes to that state, then rafraichit copies the whole state back into the tab bar, the four pages
 * and every button group. Each montre function prepares the state for the sheet before it builds a
 * fresh dialog on the stack, because the constructor's first rafraichit reads that state;
 * montreArrondiEleve builds no dialog when the state refuses. OK calls the state's ok, and any
 * other way out calls fermeture, at most once through m_fini.
 */
#include "settings/ui/frmoptions.h"
#include "platform/ui/affichage.h"
#include "settings/etatoptions.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <cmath>

using Affichage::pixels;
using Affichage::rectangle;

namespace {

// Each label's index is its radio button's id, which enteteChoisi and quadrillageChoisi return in
// 0..9.
constexpr const char *kEntetes[10] = {"Par défaut", "Gris 1", "Gris 2", "Bleu",   "Vert",
                                      "Cyan",       "Rouge",  "Magenta", "Orange", "Cyan 1"};
constexpr const char *kQuadrillages[10] = {"Par défaut", "Noir",  "Gris",    "Bleu",   "vert",
                                           "Cyan",       "Rouge", "Magenta", "Orange", "Cyan 1"};
constexpr const char *kModes[4] = {"au demi point le plus proche", "au demi point supérieur", "au demi point inférieur",
                                   "ne rien changer"};
constexpr const char *kTrimestres[3] = {"les moyennes du premier trimestre", "les moyennes du deuxième trimestre",
                                        "les moyennes du troisième trimestre"};

// Both roles are set so the colour fills containers, which paint Window, and edit widgets such as
// the explanation box, which paint Base.
void fond(QWidget *w, quint32 couleur)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Affichage::couleur(couleur));
    p.setColor(QPalette::Base, Affichage::couleur(couleur));
    w->setPalette(p);
}

// The id serves twice: as the group id that idClicked passes on and rafraichit looks up, and as
// the object name's suffix, so id 3 under "optArrondir" gives "optArrondir3".
QRadioButton *option(QButtonGroup *g, int id, const QString &texte, const char *nom, QWidget *parent, QRect r)
{
    auto *o = new QRadioButton(texte, parent);
    o->setObjectName(QString::fromLatin1(nom) + QString::number(id));
    o->setGeometry(r);
    g->addButton(o, id);
    return o;
}

QGroupBox *cadre(const QString &titre, const char *nom, QWidget *parent, QRect r)
{
    auto *c = new QGroupBox(titre, parent);
    c->setObjectName(QString::fromLatin1(nom));
    c->setGeometry(r);
    return c;
}

} // namespace

frmOptions::frmOptions(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmOptions"));
    // The designed widths were made for a narrow sans serif.
    QFont police(QStringLiteral("Liberation Sans"));
    police.setPixelSize(11);
    setFont(police);
    setFixedSize(pixels(7875), pixels(3885));

    // The tab strip is a container. The pages are its siblings, made later, so they stack above
    // it, and hiding it leaves the shown page in place.
    m_onglets = new QWidget(this);
    m_onglets->setObjectName(QStringLiteral("TabStrip1"));
    m_onglets->setGeometry(rectangle(0, 0, 7695, 3495));
    m_barreOnglets = new QTabBar(m_onglets);
    m_barreOnglets->setObjectName(QStringLiteral("TabStrip1Onglets"));
    m_barreOnglets->setDrawBase(false);
    m_barreOnglets->setExpanding(false);
    for (const char *t : {"Apparence", "Arrondir", "Coefficients"})
        m_barreOnglets->addTab(QString::fromLatin1(t));
    m_barreOnglets->setGeometry(0, 0, pixels(7695), pixels(345));
    auto *bord = new QFrame(m_onglets);
    bord->setFrameShape(QFrame::StyledPanel);
    bord->setGeometry(0, pixels(330), pixels(7695), pixels(3495 - 330));
    // The bar overlaps the panel by 15 units (345 against 330); once lowered, the panel stays
    // beneath the tabs.
    bord->lower();
    // tabBarClicked passes -1 for a click off the tabs. A tab's index 0..2 becomes onglet 1..3,
    // and the state, not the bar, decides which page rafraichit shows.
    connect(m_barreOnglets, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i < 0)
            return;
        Options().clicOnglet(i + 1);
        rafraichit();
    });

    // One rectangle per Page value; page 3, PageVide, gets no controls.
    static constexpr int kPages[4][4] = {{240, 360, 7215, 3015}, {120, 360, 7400, 3015}, {120, 360, 7300, 3015}, {240, 360, 7215, 3015}};
    for (int i = 0; i < 4; ++i) {
        auto *p = new QWidget(this);
        p->setObjectName(QStringLiteral("frmeOptions%1").arg(i));
        p->setGeometry(rectangle(kPages[i][0], kPages[i][1], kPages[i][2], kPages[i][3]));
        m_pages[size_t(i)] = p;
    }
    // All pages exist before the first rafraichit, which sets a button in every group.
    creeApparence(m_pages[0]);
    creeArrondi(m_pages[1]);
    creeNotation(m_pages[2]);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOptions0"));
    m_ok->setGeometry(rectangle(6360, 3530, 1215, 350));
    connect(m_ok, &QPushButton::clicked, this, &frmOptions::clicOk);
    auto *annuler = new QPushButton(QStringLiteral("Annuler"), this);
    annuler->setObjectName(QStringLiteral("cmdOptions1"));
    annuler->setGeometry(rectangle(5040, 3600, 1215, 350));
    annuler->hide();
    rafraichit();
    // Centred on the primary screen; with no screen the dialog stays where Qt places it.
    if (const QScreen *ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

void frmOptions::creeApparence(QWidget *page)
{
    auto *entete = cadre(QStringLiteral("Entête (couleur)"), "frmecouleurapparence0", page, rectangle(0, 0, 1455, 3015));
    auto *quadrillage = cadre(QStringLiteral("Quadrillage(couleur)"), "frmecouleurapparence1", page, rectangle(1800, 0, 1695, 3015));
    auto *duree = cadre(QStringLiteral("Durée du choix"), "frmecouleurapparence2", page, rectangle(3840, 0, 3015, 3015));
    fond(duree, 0x00C0C0C0);
    // The duration is chosen by the class file only.
    duree->hide();
    m_entete = new QButtonGroup(this);
    m_quadrillage = new QButtonGroup(this);
    m_duree = new QButtonGroup(this);
    // Ten rows 240 apart: the last starts at 360 + 9 × 240 = 2520 and ends at 2775, inside the
    // frame's 3015.
    for (int i = 0; i < 10; ++i) {
        option(m_entete, i, QString::fromUtf8(kEntetes[i]), "OptEnteteCouleur", entete, rectangle(120, 360 + 240 * i, 1215, 255));
        option(m_quadrillage, i, QString::fromUtf8(kQuadrillages[i]), "OptQuadrillageCouleur", quadrillage,
               rectangle(120, 360 + 240 * i, 1215, 255));
    }
    option(m_duree, 0, QStringLiteral("Trimestre en cours"), "optDureeApparence", duree, rectangle(240, 1320, 2535, 255));
    option(m_duree, 1, QStringLiteral("Toute l'année"), "optDureeApparence", duree, rectangle(240, 1680, 2535, 255));
    connect(m_entete, &QButtonGroup::idClicked, this, [this](int i) {
        Options().choisitEntete(i);
        rafraichit();
    });
    connect(m_quadrillage, &QButtonGroup::idClicked, this, [this](int i) {
        Options().choisitQuadrillage(i);
        rafraichit();
    });
    connect(m_duree, &QButtonGroup::idClicked, this, [this](int i) {
        Options().selectionneDuree(i);
        rafraichit();
    });
}

void frmOptions::creeArrondi(QWidget *page)
{
    auto *classe = cadre(QStringLiteral("Arrondir "), "frmeArrondir0", page, rectangle(0, 0, 3855, 3015));
    classe->setAutoFillBackground(true);
    m_cadreClasse = classe;
    m_arrondi = new QButtonGroup(this);
    // At their designed places, as wide as the frame lets them: the fonts at hand are wider than
    // the ones the widths were made for.
    static constexpr int kHauts[3] = {250, 650, 1030};
    for (int m = 0; m < 3; ++m)
        option(m_arrondi, m, QString::fromUtf8(kModes[m]), "optArrondir", classe, rectangle(120, kHauts[m], 3675, 255));
    for (int u = 0; u < 3; ++u) {
        auto *c = new QCheckBox(QString::fromUtf8(kTrimestres[u]), classe);
        c->setObjectName(QStringLiteral("chkArrondir%1").arg(u));
        // Indented at 720 under the options at 120, with rows 360 apart, so the third box ends at
        // 1560 + 720 + 255 = 2535, above option 3 at 2720.
        c->setGeometry(rectangle(720, 1560 + 360 * u, 3075, 255));
        connect(c, &QCheckBox::clicked, this, [this, u](bool coche) {
            Options().cocheCaseArrondi(u, coche);
            rafraichit();
        });
        m_cases[size_t(u)] = c;
    }
    // The class-wide group holds ids 0..2 for the first three modes of kModes and 3 for case by
    // case; the fourth mode, "ne rien changer", appears only in the pupil's group.
    option(m_arrondi, 3, QStringLiteral("Arrondir au cas par cas"), "optArrondir", classe, rectangle(120, 2720, 3675, 255));
    // The frame's caption takes more height here than it was drawn for: the first option goes
    // down below it rather than over the frame's top edge.
    if (QAbstractButton *premier = m_arrondi->button(0); premier->y() < classe->contentsRect().top())
        premier->move(premier->x(), classe->contentsRect().top());
    connect(m_arrondi, &QButtonGroup::idClicked, this, [this](int i) {
        Options().selectionneArrondi(i);
        rafraichit();
    });

    // This frame starts at 3630 while the class-wide one ends at 3855, so the two overlap by 225.
    auto *eleve = cadre(QString(), "frmeArrondir1", page, rectangle(3630, 0, 3750, 3015));
    // The class-wide frame keeps its right edge over the other one.
    eleve->lower();
    m_instruction = new QLabel(
        QStringLiteral("Pour arrondir au cas par cas cliquer avec le bouton droit de la souris sur la moyenne à arrondir"), eleve);
    m_instruction->setObjectName(QStringLiteral("lblArrondirAuCasParCas0"));
    m_instruction->setGeometry(rectangle(240, 1080, 3375, 975));
    m_instruction->setWordWrap(true);
    QFont grande = font();
    grande.setPixelSize(13);
    m_instruction->setFont(grande);
    m_libelleEleve = new QLabel(eleve);
    m_libelleEleve->setObjectName(QStringLiteral("lblArrondirAuCasParCas1"));
    m_libelleEleve->setGeometry(rectangle(360, 240, 3000, 735));
    m_libelleEleve->setWordWrap(true);
    m_casParCas = new QButtonGroup(this);
    for (int m = 0; m < 4; ++m)
        option(m_casParCas, m, QString::fromUtf8(kModes[m]), "optArrondirCasParCas", eleve, rectangle(240, 1320 + 240 * m, 3375, 255));
    connect(m_casParCas, &QButtonGroup::idClicked, this, [this](int m) {
        Options().selectionneCasParCas(m);
        rafraichit();
    });
}

void frmOptions::creeNotation(QWidget *page)
{
    auto *frame1 = cadre(QString(), "Frame1", page, rectangle(0, 0, 7300, 3000));
    // 12 points bold, as far as the option's width allows with the fonts at hand.
    QFont grasse = font();
    grasse.setBold(true);
    const QString choix = QStringLiteral("Que des notes sur 20 avec le coefficient de votre  choix");
    // The size tries 16 down to 12 and stops at the first size where the text plus 24 pixels fits
    // the option's width; when none fits, the loop leaves 12 set.
    for (int taille = 16; taille > 11; --taille) {
        grasse.setPixelSize(taille);
        if (QFontMetrics(grasse).horizontalAdvance(choix) + 24 <= pixels(7095))
            break;
    }
    m_notation = new QButtonGroup(this);
    // The ids are 1 and 2, not 0 and 1: rafraichit checks 1 when notationSur20 is true, and the
    // click handler sends i == 1.
    option(m_notation, 1, choix, "Option", frame1, rectangle(120, 240, 7095, 300))->setFont(grasse);
    auto *ligne = new QFrame(frame1);
    ligne->setObjectName(QStringLiteral("Line1"));
    // One pixel high, painted white through fond.
    ligne->setGeometry(pixels(10), pixels(720), pixels(7450 - 10), 1);
    fond(ligne, 0x00FFFFFF);
    option(m_notation, 2, QStringLiteral("Devoirs sur 5, 10, 15, 20,..., 40,...,60,.... :"), "Option", frame1,
           rectangle(120, 960, 7095, 300))
        ->setFont(grasse);
    connect(m_notation, &QButtonGroup::idClicked, this, [this](int i) {
        Options().selectionneNotation(i == 1);
        rafraichit();
    });
    m_explication = new QPlainTextEdit(frame1);
    m_explication->setObjectName(QStringLiteral("txtCoefficientsAUtiliser"));
    m_explication->setGeometry(rectangle(160, 1320, 6950, 1455));
    m_explication->setReadOnly(true);
    m_explication->setFrameShape(QFrame::NoFrame);
    // The scroll bar is always there, so the width that ajusteExplication measures does not change
    // with the text's length.
    m_explication->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_explication->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_explication->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_explication->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    fond(m_explication, 0x00E0E0E0);
    m_explication->viewport()->setAutoFillBackground(true);
    // Called once the box's geometry and frame are set, because it measures them.
    ajusteExplication();
}

// The rows of hyphens make a table of maxima and coefficients only when each row takes one line
// of the box: the face is made smaller until the widest row fits the box's width.
void frmOptions::ajusteExplication()
{
    const QString texte = EtatOptions::TexteCoefficientsAUtiliser();
    static const QRegularExpression debutLigne(QStringLiteral("- -{36} "));
    QStringList lignes;
    qsizetype debut = texte.indexOf(debutLigne);
    // Each row runs from one start matched by debutLigne to the next, and the last one runs to "-
    // D'". With starts at 10 and 60 and "- D'" at 110, the rows are characters 10..59 and 60..109,
    // each trimmed.
    while (debut >= 0) {
        qsizetype suivant = texte.indexOf(debutLigne, debut + 1);
        const qsizetype fin = suivant >= 0 ? suivant : texte.indexOf(QStringLiteral("- D'"), debut + 1);
        lignes.append(texte.mid(debut, fin - debut).trimmed());
        debut = suivant;
    }
    // The usable width is the box's width less the scroll bar, both frame edges, both document
    // margins rounded up, and 2 spare pixels.
    const int largeur = m_explication->width() - m_explication->verticalScrollBar()->sizeHint().width()
        - 2 * m_explication->frameWidth() - 2 * int(std::ceil(m_explication->document()->documentMargin())) - 2;
    // The face is chosen from these rows only; the rest of the text wraps at the box's width.
    m_explication->setFont(Affichage::policeQuiTient(m_explication->font(), lignes, largeur, 6));
}

void frmOptions::rafraichit()
{
    const EtatOptions &o = Options();
    setWindowTitle(o.titre());
    m_onglets->setVisible(o.ongletsVisibles());
    {
        // Restoring the state's tab emits nothing to the bar's listeners.
        const QSignalBlocker bloque(m_barreOnglets);
        m_barreOnglets->setCurrentIndex(o.onglet() - 1);
    }
    for (int i = 0; i < 4; ++i)
        m_pages[size_t(i)]->setVisible(o.page() == i);
    // Each getter must give an id that its group holds, because button() returns null for any
    // other.
    m_entete->button(o.enteteChoisi())->setChecked(true);
    m_quadrillage->button(o.quadrillageChoisi())->setChecked(true);
    m_duree->button(o.dureeChoisie())->setChecked(true);
    m_arrondi->button(o.arrondiChoisi())->setChecked(true);
    for (int u = 0; u < 3; ++u) {
        m_cases[size_t(u)]->setChecked(o.caseArrondiCochee(u));
        m_cases[size_t(u)]->setEnabled(o.caseArrondiActive(u));
    }
    // Case by case swaps the class-wide frame and its instruction for the pupil's label and four
    // options, all inside the second frame.
    m_cadreClasse->setVisible(!o.casParCas());
    m_instruction->setVisible(!o.casParCas());
    m_libelleEleve->setVisible(o.casParCas());
    m_libelleEleve->setText(o.libelleEleve());
    for (QAbstractButton *b : m_casParCas->buttons())
        b->setVisible(o.casParCas());
    m_casParCas->button(o.casParCasChoisi())->setChecked(true);
    m_notation->button(o.notationSur20() ? 1 : 2)->setChecked(true);
    // Setting the text only when it differs keeps the box's scroll position across refreshes.
    if (m_explication->toPlainText() != o.texteCoefficientsAUtiliser())
        m_explication->setPlainText(o.texteCoefficientsAUtiliser());
}

void frmOptions::clicOk()
{
    // Marks the way out as taken, so a later reject does not call fermeture after ok.
    m_fini = true;
    Options().ok();
    accept();
}

// Escape and the close box both land here; m_fini lets fermeture run at most once per dialog.
void frmOptions::reject()
{
    // The close box: nothing of this opening stays but the colours picked.
    if (!m_fini) {
        m_fini = true;
        Options().fermeture();
    }
    QDialog::reject();
}

void frmOptions::montreTout(FeuilleNotes &feuille, QWidget *parent)
{
    Options().prepareTout(feuille);
    frmOptions fenetre(parent);
    fenetre.exec();
}

void frmOptions::montreNotation(FeuilleNotes &feuille, QWidget *parent)
{
    Options().prepareNotation(feuille);
    frmOptions fenetre(parent);
    fenetre.exec();
}

void frmOptions::montreArrondi(FeuilleNotes &feuille, QWidget *parent)
{
    Options().prepareArrondi(feuille);
    frmOptions fenetre(parent);
    fenetre.exec();
}

void frmOptions::montreArrondiEleve(FeuilleNotes &feuille, int t, int p, QWidget *parent)
{
    // No window is built when the state refuses term t.
    if (!Options().prepareArrondiEleve(feuille, t, p))
        return;
    frmOptions fenetre(parent);
    fenetre.exec();
}

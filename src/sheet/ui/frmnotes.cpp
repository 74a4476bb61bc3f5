#include "sheet/ui/frmnotes.h"
#include "addressbook/ui/frmagenda.h"
#include "shell/importliste.h"
#include "classe/modquabrelis3.h"
#include "platform/ui/affichage.h"
#include "platform/couleursvb.h"
#include "platform/dialogues.h"
#include "platform/ui/programmemodal.h"
#include "platform/ui/validateurcp1252.h"
#include "printing/commandesimpression.h"
#include "pupilcard/ui/frmidentite.h"
#include "sheet/calculsnotes.h"
#include "help/ui/apropos.h"
#include "help/ui/frmaides.h"
#include "settings/ui/frmcoefficients.h"
#include "settings/ui/frmoptions.h"
#include "sheet/aidessurvol.h"
#include "sheet/listeeleves.h"
#include "sheet/ui/boitefeuille.h"
#include "shell/vieclasse.h"
#include "sheettools/ui/frmappreciationsnotations.h"
#include "sheettools/ui/frmconvertir.h"
#include "sheettools/ui/frmdeplacernotes.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

#include <algorithm>

using C = FeuilleNotes::Controle;
using Affichage::pixels;

namespace {
constexpr quint32 FondMoyenne = 0x00C0FFFF;
constexpr quint32 FondBandes = 0x0080C0FF;
constexpr quint32 FondDeFond = 0x00E0E0E0;
constexpr quint32 Blanc = 0x00FFFFFF;
constexpr quint32 Gris = 0x00E0E0E0;

constexpr int PasLigne = 255;
constexpr int PasColonne = 585;
constexpr int MaxVerticale = 9690;
constexpr int MaxHorizontale = 9120;
constexpr int HauteurAides = 510;
constexpr int HautDuFond = 960; // the sheet's background at the bar's 0
constexpr int BasDesBandes = 415 + 1845; // Frame1.Top + Frame1.Height
constexpr int SeuilNotes = 4800;         // from there the right block shows the appreciations

const char *nomDeBase(C c)
{
    switch (c) {
    case C::NomEleve: return "txtNomEleve";
    case C::PrenomEleve: return "txtPrenomEleve";
    case C::Notes: return "txtNotes";
    case C::BonusMalus: return "txtBonusMalus";
    case C::Appreciations: return "txtAppreciations";
    case C::Dates: return "txtDates";
    case C::Coefficients: return "lblCoefficients";
    case C::MoyenneTrimestre1: return "lblMoyenneTrimestre1";
    case C::MoyenneTrimestre2: return "lblMoyenneTrimestre2";
    case C::MoyenneTrimestre3: return "lblMoyenneTrimestre3";
    case C::MoyenneAnnuelle: return "lblMoyenneAnnuelle";
    case C::BilanTrimestre: return "lblBilanTrimestre";
    case C::NombreDeMoyenne: return "lblNombreDeMoyenne";
    case C::Trimestre: return "lblTrimestre";
    case C::Etiquette: return "lblEtiquette";
    case C::LibelleDates: return "lblDates";
    case C::CheminFichier: return "lblCheminFichier";
    case C::Aides: return "txtAides";
    case C::Titre: break;
    }
    return "";
}

QString nomIndexe(const QString &base, int index)
{
    return base.back().isDigit() ? base + u'_' + QString::number(index) : base + QString::number(index);
}

// The class grid as the hidden button shows it.
class ModeleGrille : public QAbstractTableModel
{
public:
    ModeleGrille(FeuilleNotes &feuille, QObject *parent)
        : QAbstractTableModel(parent)
        , m_feuille(&feuille)
    {
    }
    int rowCount(const QModelIndex &) const override { return MSGrille::NombreLignes; }
    int columnCount(const QModelIndex &) const override { return MSGrille::NombreColonnes; }
    QVariant data(const QModelIndex &i, int role) const override
    {
        if (role != Qt::DisplayRole || !m_feuille)
            return {};
        return m_feuille->grille().texte(i.row(), i.column());
    }
    void relit()
    {
        beginResetModel();
        endResetModel();
    }

private:
    QPointer<FeuilleNotes> m_feuille;
};

// A key that changes a box's text or selection, as against one that moves the caret or the focus.
bool changeLaBoite(QEvent *e)
{
    if (e->type() == QEvent::InputMethod)
        return !static_cast<QInputMethodEvent *>(e)->commitString().isEmpty();
    auto *k = static_cast<QKeyEvent *>(e);
    if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete)
        return true;
    for (QKeySequence::StandardKey s : {QKeySequence::SelectAll, QKeySequence::Paste, QKeySequence::Cut,
                                        QKeySequence::Undo, QKeySequence::Redo, QKeySequence::DeleteStartOfWord,
                                        QKeySequence::DeleteEndOfWord, QKeySequence::DeleteEndOfLine})
        if (k->matches(s))
            return true;
    const QString t = k->text();
    return !t.isEmpty() && t.front().isPrint();
}

// Commands that may drop the sheet run once the menu that chose them is done.
template <typename F>
void plusTard(F f)
{
    QMetaObject::invokeMethod(qApp, f, Qt::QueuedConnection);
}
} // namespace

QString frmNotes::nomObjet(Controle c, int index)
{
    const QString base = QString::fromLatin1(nomDeBase(c));
    return FeuilleNotes::taille(c) == 1 ? base : nomIndexe(base, index);
}

frmNotes::frmNotes(FeuilleNotes &feuille, QWidget *parent)
    : QWidget(parent)
    , m_feuille(&feuille)
{
    setObjectName(QStringLiteral("frmNotes"));
    for (int c = 0; c < FeuilleNotes::NombreControles; ++c)
        m_controles[size_t(c)].resize(FeuilleNotes::taille(Controle(c)));
    m_validateur = new ValidateurCp1252(this);
    QFont police = font();
    police.setPixelSize(11);
    setFont(police);

    creeCadres();
    creeLignes();
    creeBandes();
    creeBarres();
    creeMenus();

    setWindowTitle(feuille.texte(C::Titre));
    afficheApparence();

    connect(&feuille, &FeuilleNotes::texteModifie, this, &frmNotes::afficheTexte);
    connect(&feuille, &FeuilleNotes::lectureSeuleModifiee, this, &frmNotes::afficheLectureSeule);
    connect(&feuille, &FeuilleNotes::apparenceModifiee, this, &frmNotes::afficheApparence);
    connect(&feuille, &FeuilleNotes::focusDemande, this, &frmNotes::donneFocusA);
    connect(&feuille, &FeuilleNotes::ligneAGarderVisible, this, [this](Controle c, int i, bool versLeHaut) {
        if (QWidget *w = controle(c, i))
            GardeLigneVisible(w, versLeHaut);
    });
    connect(&feuille, &FeuilleNotes::hautDeFeuilleDemande, this, [this] { m_barreVerticale->setValue(0); });
    connect(&feuille, &FeuilleNotes::selectionDemandee, this, [this](Controle c, int i) {
        if (auto *b = qobject_cast<QLineEdit *>(controle(c, i)))
            b->selectAll();
    });
    connect(&feuille, &FeuilleNotes::curseurDemande, this, [this](Controle c, int i, bool aLaFin) {
        if (auto *b = qobject_cast<QLineEdit *>(controle(c, i)))
            b->setCursorPosition(aLaFin ? int(b->text().size()) : 0);
    });
    ListeEleves &eleves = feuille.eleves();
    connect(&eleves, &ListeEleves::debutSelectionne, this, &frmNotes::selectionneDebut);
    connect(&eleves, &ListeEleves::longueurMaxModifiee, this, &frmNotes::appliqueLongueurMax);
    connect(&eleves, &ListeEleves::barreHorizontaleDemandee, m_barreHorizontale, &QScrollBar::setValue);
    eleves.fixeBarreHorizontale(m_barreHorizontale->value());

    resize(pixels(12000), pixels(8000));
    const FeuilleNotes::Position f = feuille.focus();
    donneFocusA(f.controle, f.index);
}

frmNotes::~frmNotes() = default;

QWidget *frmNotes::controle(Controle c, int index) const
{
    const QVector<QPointer<QWidget>> &v = m_controles[size_t(c)];
    return index >= 0 && index < v.size() ? v[index] : nullptr;
}

const QPalette &frmNotes::palette(quint32 couleur, QPalette::ColorRole role)
{
    const quint64 cle = (quint64(role) << 32) | couleur;
    auto it = m_palettes.find(cle);
    if (it == m_palettes.end()) {
        QPalette p;
        p.setColor(role, Affichage::couleur(couleur));
        it = m_palettes.insert(cle, p);
    }
    return *it;
}

void frmNotes::peint(QWidget *w, quint32 couleur)
{
    if (!w)
        return;
    if (qobject_cast<QLineEdit *>(w)) {
        w->setPalette(palette(couleur, QPalette::Base));
    } else {
        w->setAutoFillBackground(true);
        w->setPalette(palette(couleur, QPalette::Window));
    }
}

QFrame *frmNotes::creeCadre(const char *nom, QWidget *parent, int gauche, int haut, int largeur, int hauteur,
                            quint32 fond)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(nom));
    f->setFrameShape(QFrame::NoFrame);
    f->setGeometry(Affichage::rectangle(gauche, haut, largeur, hauteur));
    peint(f, fond);
    return f;
}

BoiteFeuille *frmNotes::creeBoite(Controle c, int i, QWidget *parent, int gauche, int haut, int largeur, int hauteur)
{
    auto *b = new BoiteFeuille(*m_feuille, c, i, parent);
    b->setObjectName(nomObjet(c, i));
    b->setGeometry(Affichage::rectangle(gauche, haut, largeur, hauteur));
    b->setValidator(m_validateur);
    appliqueRegleTexte(b, {});
    b->setText(m_feuille->texte(c, i));
    b->setReadOnly(m_feuille->lectureSeule(c, i));
    b->setCursorPosition(0);
    connect(b, &BoiteFeuille::focusRecu, this, &frmNotes::boiteEntree);
    connect(b, &BoiteFeuille::saisi, this, &frmNotes::boiteSaisie);
    connect(b, &BoiteFeuille::toucheDebut, this, [this, b] { m_touchesEnCours.append(b); });
    connect(b, &BoiteFeuille::toucheFin, this, [this, b] {
        m_touchesEnCours.removeOne(b);
        montreFocus();
    });
    connect(b, &BoiteFeuille::pressee, this, [this] { montreFocus(Montrer::Curseur); });
    // What was typed shows, and the caret wherever a key put it.
    connect(b, &BoiteFeuille::curseurBouge, this, [this, b] {
        if (b->hasFocus())
            montreBoite(b, Montrer::Curseur);
    });
    m_controles[size_t(c)][i] = b;
    appliqueLongueurMax(c, i);
    suitSouris(b, {Survol::Boite, c, i});
    return b;
}

QLabel *frmNotes::creeLibelle(Controle c, int i, QWidget *parent, int gauche, int haut, int largeur, int hauteur,
                              quint32 fond)
{
    auto *l = new QLabel(parent);
    l->setObjectName(nomObjet(c, i));
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(Affichage::rectangle(gauche, haut, largeur, hauteur));
    l->setText(m_feuille->texte(c, i));
    if (fond != SansFond)
        peint(l, fond);
    m_controles[size_t(c)][i] = l;
    suitSouris(l, {Survol::Boite, c, i});
    return l;
}

// The regions, back to front: a frame created later is drawn over the ones before it.
void frmNotes::creeCadres()
{
    m_fond = creeCadre("frmeDeFond", this, 0, HautDuFond, 15000, 25000, FondDeFond);
    m_notesAppreciations = creeCadre("frmeNotesAppreciations", m_fond, 5395, 720, 16400, 14230, 0x008080FF);
    m_nomPrenom = creeCadre("frmeNomPrenom", m_fond, 0, 600, 4800, 14350, 0x008080FF);
    m_entete = creeCadre("frmeEntete", this, 0, 0, 900, 1680, FondBandes);
    m_aides = creeCadre("pctAides", this, 0, 0, 0, HauteurAides, CouleursVB::FaceBouton);
    m_barreVerticale = new QScrollBar(Qt::Vertical, this);
    m_frame1 = creeCadre("Frame1", this, 5395, 415, 34820, 1845, FondBandes);
    m_frame2 = creeCadre("Frame2", this, 0, 415, 5410, 1845, FondBandes);
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(m_fond), static_cast<QWidget *>(m_notesAppreciations),
                       static_cast<QWidget *>(m_nomPrenom), static_cast<QWidget *>(m_entete),
                       static_cast<QWidget *>(m_frame1), static_cast<QWidget *>(m_frame2)})
        suitSouris(w, {});
}

// Tab order follows creation: the names row by row, then the grade columns one after the other.
void frmNotes::creeLignes()
{
    for (int p = 0; p < FeuilleNotes::LignesEleves; ++p) {
        const int haut = 720 + PasLigne * p;
        creeBoite(C::NomEleve, p, m_nomPrenom, 0, haut, 1450, 240);
        creeBoite(C::PrenomEleve, p, m_nomPrenom, 1470, haut, 1350, 240);
    }
    for (int i = 0; i < 500; ++i)
        creeBoite(C::Notes, i, m_notesAppreciations, 10 + PasColonne * (i / 50), 600 + PasLigne * (FeuilleNotes::eleveDeNote(i)), 570, 240);
    for (int p = 0; p < FeuilleNotes::LignesEleves; ++p) {
        const int haut = 720 + PasLigne * p;
        creeLibelle(C::MoyenneAnnuelle, p, m_nomPrenom, 2850, haut, 495, 240, FondMoyenne);
        for (int t = 1; t <= 3; ++t)
            creeLibelle(FeuilleNotes::moyenneTrimestre(t), p, m_nomPrenom, 3360 + 480 * (t - 1), haut, 465, 240, FondMoyenne);
        creeBoite(C::BonusMalus, p, m_notesAppreciations, 5870, 600 + PasLigne * p, 440, 240)->setPalette(
            palette(Blanc, QPalette::Base));
        creeBoite(C::Appreciations, p, m_notesAppreciations, 6350, 600 + PasLigne * p, 9050, 240);
    }
    static constexpr int hautsClasse[4] = {13350, 13560, 13770, 13980};
    for (int j = 0; j < 4; ++j)
        creeBoite(C::Appreciations, 50 + j, m_notesAppreciations, 6350, hautsClasse[j], 9050, j == 3 ? 220 : 210);

    auto *cache1 = new QLabel(m_nomPrenom);
    cache1->setObjectName(QStringLiteral("lblCache1"));
    cache1->setGeometry(Affichage::rectangle(0, 720 + PasLigne * 50, 4770, 855));
    peint(cache1, CouleursVB::FondFenetre);
    auto *cache0 = new QLabel(m_notesAppreciations);
    cache0->setObjectName(QStringLiteral("lblCache0"));
    cache0->setGeometry(Affichage::rectangle(10, 600 + PasLigne * 50, 6280, 855));
    peint(cache0, CouleursVB::FondFenetre);
    suitSouris(cache0, {});
    suitSouris(cache1, {});

    for (int i = 0; i < 14; ++i)
        creeLibelle(C::NombreDeMoyenne, i, m_fond, 4800, 720 + PasLigne * i, 495, 255)->hide();
}

void frmNotes::creeBandes()
{
    // Left band: headings of the names and averages.
    creeLibelle(C::Etiquette, 0, m_frame2, 0, 740, 2895, 255);
    creeLibelle(C::Etiquette, 1, m_frame2, 2880, 740, 2530, 255);
    creeLibelle(C::Etiquette, 3, m_frame2, 0, 1555, 1470, 285, Blanc)->setAlignment(Qt::AlignCenter);
    creeLibelle(C::Etiquette, 4, m_frame2, 1455, 1555, 1395, 285, Blanc)->setAlignment(Qt::AlignCenter);
    static constexpr int gauchesDates[4] = {2835, 3345, 3825, 4305};
    static constexpr int largeursDates[4] = {525, 495, 495, 510};
    for (int i = 1; i <= 4; ++i)
        creeLibelle(C::LibelleDates, i, m_frame2, gauchesDates[i - 1], 1555, largeursDates[i - 1], 285, Blanc)
            ->setAlignment(Qt::AlignCenter);
    creeLibelle(C::Coefficients, 0, m_frame2, 4800, 1015, 615, 285, Gris);
    creeLibelle(C::LibelleDates, 0, m_frame2, 4800, 1285, 615, 285, Gris);
    creeLibelle(C::LibelleDates, 5, m_frame2, 4800, 1555, 615, 285, Gris);

    auto *option1 = new QRadioButton(QStringLiteral("Option1"), m_frame2);
    option1->setObjectName(QStringLiteral("Option1"));
    option1->setGeometry(Affichage::rectangle(2940, 1200, 1815, 255));
    option1->hide();
    m_command1 = new QPushButton(QStringLiteral("Command1"), m_frame2);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setGeometry(Affichage::rectangle(120, 1080, 1695, 375));
    m_command1->hide();
    connect(m_command1, &QPushButton::clicked, this, &frmNotes::basculeGrille);
    auto *command2 = new QPushButton(QStringLiteral("Enregistrement base"), m_frame2);
    command2->setObjectName(QStringLiteral("Command2"));
    command2->setGeometry(Affichage::rectangle(2640, 1080, 2055, 255));
    command2->hide();

    // Right band: headings of the grade, bonus/malus and appreciation columns.
    creeLibelle(C::Etiquette, 2, m_frame1, 0, 740, 34815, 255);
    for (int k = 1; k <= FeuilleNotes::NombreDevoirs; ++k) {
        const int gauche = PasColonne * (k - 1);
        creeLibelle(C::Coefficients, k, m_frame1, gauche, 1015, k == 3 || k == 4 ? 690 : 600, 285, Gris)
            ->setCursor(Qt::PointingHandCursor);
        creeBoite(C::Dates, k - 1, m_frame1, gauche, 1285, 595, 285);
        creeBoite(C::Dates, 14 + k, m_frame1, gauche, 1555, 595, 285);
    }
    creeLibelle(C::Coefficients, 11, m_frame1, 5850, 1015, 465, 285);
    // The term's total of bonus and malus: kept for the printouts, never shown.
    BoiteFeuille *total = creeBoite(C::Dates, FeuilleNotes::BoiteTotalBonusMalus, m_frame1, 5850, 1285, 460, 285);
    total->setReadOnly(true);
    total->hide();
    creeBoite(C::Dates, FeuilleNotes::BoiteSousTotalBonusMalus, m_frame1, 5850, 1555, 460, 285)->setReadOnly(true);
    creeLibelle(C::Etiquette, 5, m_frame1, 6300, 1555, 9100, 285);

    // The class summary: the row captions, then the year's and each term's figures under their columns.
    m_bilan[0] = creeCadre("frmeBilan0", m_frame2, 0, 0, 5410, 735, FondBandes);
    m_bilan[1] = creeCadre("frmeBilan1", m_frame1, 0, 0, 6195, 735, FondBandes);
    static constexpr int gauchesBilan[4] = {2850, 3360, 3840, 4320};
    for (int j = 0; j < 3; ++j) {
        creeLibelle(C::BilanTrimestre, j, m_bilan[0], 0, 245 * j, 2835, 240);
        for (int col = 0; col < 4; ++col)
            creeLibelle(C::BilanTrimestre, 3 * (col + 1) + j, m_bilan[0], gauchesBilan[col], 245 * j, col ? 465 : 495, 240,
                        FondMoyenne);
        for (int k = 1; k <= FeuilleNotes::NombreDevoirs; ++k)
            creeLibelle(C::BilanTrimestre, FeuilleNotes::PlaceBilanDevoir(k) + j, m_bilan[1], 10 + PasColonne * (k - 1), 245 * j, 570, 240,
                        Blanc);
    }
    m_bilan[0]->hide();
    m_bilan[1]->hide();

    // Header strip: class name, term heading, school year.
    QFont grasse = font();
    grasse.setBold(true);
    grasse.setPixelSize(13);
    creeLibelle(C::Trimestre, 0, m_entete, 120, 0, 3015, 345)->setFont(grasse);
    creeLibelle(C::Trimestre, 1, m_entete, 3240, 0, 3255, 300)->setFont(grasse);
    creeLibelle(C::Trimestre, 2, m_entete, 6525, 0, 2295, 300)->setFont(grasse);
    creeLibelle(C::CheminFichier, 0, m_entete, 0, 360, 6135, 255)->hide();
}

void frmNotes::creeBarres()
{
    m_barreVerticale->setObjectName(QStringLiteral("scrlBarreDeDefilementVerticale"));
    m_barreVerticale->setRange(0, MaxVerticale);
    m_barreVerticale->setSingleStep(PasLigne);
    m_barreVerticale->setPageStep(2250);
    m_barreVerticale->setFocusPolicy(Qt::NoFocus);
    connect(m_barreVerticale, &QScrollBar::valueChanged, this, &frmNotes::barreVerticaleChange);

    m_chkAide = new QCheckBox(m_aides);
    m_chkAide->setObjectName(QStringLiteral("chkAide"));
    m_chkAide->setGeometry(Affichage::rectangle(0, 0, 255, 255));
    m_chkAide->setChecked(true);
    suitSouris(m_chkAide, {Survol::CaseAide});
    auto *aides = creeBoite(C::Aides, 0, m_aides, 240, 0, 0, 255);
    aides->setReadOnly(true);
    peint(aides, CouleursVB::FaceBouton);
    m_barreHorizontale = new QScrollBar(Qt::Horizontal, m_aides);
    m_barreHorizontale->setObjectName(QStringLiteral("scrlBarreDeDefilementHorizontale"));
    m_barreHorizontale->setGeometry(Affichage::rectangle(0, 255, 0, 255));
    m_barreHorizontale->setRange(0, MaxHorizontale);
    m_barreHorizontale->setSingleStep(480);
    m_barreHorizontale->setPageStep(960);
    m_barreHorizontale->setFocusPolicy(Qt::NoFocus);
    connect(m_barreHorizontale, &QScrollBar::valueChanged, this, &frmNotes::barreHorizontaleChange);
}

void frmNotes::creeMenus()
{
    m_barreMenus = new QMenuBar(this);
    m_barreMenus->setObjectName(QStringLiteral("barreMenus"));
    m_barreMenus->hide();

    auto menu = [this](QWidget *dans, const char *nom, const QString &libelle) {
        auto *m = new QMenu(libelle, dans);
        m->setObjectName(QString::fromLatin1(nom));
        m->menuAction()->setObjectName(QString::fromLatin1(nom));
        if (auto *barre = qobject_cast<QMenuBar *>(dans)) {
            barre->addMenu(m);
            // Opening a menu first ends the edit of the box that has the focus.
            connect(m, &QMenu::aboutToShow, this, [this] {
                if (m_feuille)
                    m_feuille->donneFocus(C::Dates, 0);
            });
        } else {
            static_cast<QMenu *>(dans)->addMenu(m);
        }
        return m;
    };
    auto item = [](QMenu *m, const char *nom, const QString &libelle) {
        QAction *a = m->addAction(libelle);
        a->setObjectName(QString::fromLatin1(nom));
        return a;
    };
    auto commande = [this](QAction *a, auto f) { connect(a, &QAction::triggered, this, f); };
    auto commandeDifferee = [this](QAction *a, auto f) { connect(a, &QAction::triggered, this, [f] { plusTard(f); }); };

    QMenu *fichier = menu(m_barreMenus, "mnuFichier", QStringLiteral("&Fichier"));
    commandeDifferee(item(fichier, "mnuNouvelleClasse", QStringLiteral("&Nouvelle classe")),
                     [] { modQuabrelis3::CommandeNouvelleClasse(); });
    commandeDifferee(item(fichier, "mnuOuvrir", QStringLiteral("&Ouvrir")), [] { modQuabrelis3::CommandeOuvrir(); });
    commandeDifferee(item(fichier, "mnuFermer", QStringLiteral("&Fermer")), [] { modQuabrelis3::FermerClasse(); });
    fichier->addSeparator();
    commande(item(fichier, "mnuEnregistrer", QStringLiteral("&Enregistrer")), [] { modQuabrelis3::EnregistrerClasse(); });
    commande(item(fichier, "mnuEnregistrerSous", QStringLiteral("En&registrer sous ...")),
             [] { modQuabrelis3::EnregistrerClasseSous(); });
    fichier->addSeparator();
    QMenu *imprimer = menu(fichier, "mnuImprimer", QStringLiteral("&Imprimer"));
    auto imprime = [this](bool (*commandeImpression)(const FeuilleNotes &)) {
        return [this, commandeImpression] {
            if (m_feuille)
                commandeImpression(*m_feuille);
        };
    };
    commande(item(imprimer, "mnuImprimerListeEleves", QStringLiteral("&La liste des élèves")),
             imprime(&CommandesImpression::ImrimerListeleves));
    commande(item(imprimer, "mnuImprimerNotes", QStringLiteral("Les no&tes")), imprime(&CommandesImpression::ImprimerLesNotes));
    commande(item(imprimer, "mnuImprimerAppreciations", QStringLiteral("Les a&ppréciations")),
             imprime(&CommandesImpression::ImprimerLesAppreciations));
    commande(item(imprimer, "mnuImprimerPaysage", QStringLiteral("La feuille de notes en paysage")),
             imprime(&CommandesImpression::ImpressionPaysage));
    QAction *quitter = item(fichier, "mnuQuitter", QStringLiteral("&Quitter"));
    commandeDifferee(quitter, [] {
        // The web page window can be up: it goes first, as with the main window's close box, so
        // that nothing hides the question about the class.
        ProgrammeModal::arrete();
        modQuabrelis3::ProcedureQuitter();
    });
    ProgrammeModal::laisseAccessible(quitter);

    QMenu *edition = menu(m_barreMenus, "mnuEdition", QStringLiteral("&Edition"));
    edition->menuAction()->setVisible(false);
    edition->menuAction()->setEnabled(false);

    QMenu *affichage = menu(m_barreMenus, "mnuAffichage", QStringLiteral("Affi&chage"));
    m_afficherBilan = item(affichage, "mnuAfficherBilan", QStringLiteral("&Afficher le bilan de la classe"));
    commande(m_afficherBilan, [this] {
        if (m_feuille)
            m_feuille->AfficheMasqueBilan();
    });
    m_appreciations = item(affichage, "mnuAppreciations", QStringLiteral("A&ppréciations"));
    commande(m_appreciations, [this] {
        if (!m_feuille)
            return;
        m_feuille->donneFocus(C::Notes, 0);
        frmAppreciationsNotations::montre(*m_feuille, this);
    });
    commande(item(affichage, "mnuChangementTrimestre", QStringLiteral("&Changement de trimestre")),
             [] { modQuabrelis3::ChangementTrimestreMenu(); });
    affichage->addSeparator();
    QMenu *importer = menu(affichage, "mnuImporterLaLliste", QStringLiteral("Importer la liste des élèves..."));
    m_importQuab = item(importer, "mnuImportQuab", QStringLiteral("depuis un fichier Quabrelis1.2 et précédents"));
    m_importQuab13 = item(importer, "mnuImportQuab13", QStringLiteral("depuis un fichier Quabrelis 1.3"));
    QAction *importGep = item(importer, "mnuImportGep", QStringLiteral("depuis un fichier  Gep"));
    importGep->setVisible(false);
    commande(m_importQuab, [this] {
        if (m_feuille)
            ImportListe::depuisQuabrelis12(*m_feuille);
    });
    commande(m_importQuab13, [this] {
        if (m_feuille)
            ImportListe::depuisQuabrelis13(*m_feuille);
    });
    commande(importGep, [this] {
        if (m_feuille)
            ImportListe::depuisGep(*m_feuille);
    });
    connect(affichage, &QMenu::aboutToShow, this, [this] {
        const bool permis = m_feuille && ImportListe::importsQuabrelisActifs(*m_feuille);
        m_importQuab->setEnabled(permis);
        m_importQuab13->setEnabled(permis);
    });
    commande(item(affichage, "mnuInformation", QStringLiteral("Informations concernant un élève")),
             [this] { frmIdentite::OuvreFiche(this); });
    item(affichage, "mnuModificationIdentiteEleve", QStringLiteral("Modification de l'identité d'un élève"))->setVisible(false);
    affichage->addSeparator();
    QMenu *devoirs = menu(affichage, "mnuInformationDevoirs", QStringLiteral("Informations concernant la..."));
    static const char *const rangs[10] = {"première", "deuxième", "troisième", "quatrième", "cinquième",
                                          "sixième",  "septième", "huitième",  "neuvième",  "dixième"};
    for (int k = 1; k <= FeuilleNotes::NombreDevoirs; ++k)
        commande(item(devoirs, QByteArray("mnuNumerodevoir" + QByteArray::number(k)).constData(),
                      QString::fromUtf8(rangs[k - 1]) + QStringLiteral(" note")),
                 [this, k] {
                     if (m_feuille)
                         frmCoefficients::montreCoefficient(*m_feuille, k, true, this);
                 });
    affichage->addSeparator();
    commande(item(affichage, "mnuAffichageOptions", QStringLiteral("&Options...")), [this] {
        if (m_feuille)
            frmOptions::montreTout(*m_feuille, this);
    });

    QMenu *notes = menu(m_barreMenus, "mnuNotes", QStringLiteral("&Notes"));
    QMenu *coefficients = menu(notes, "mnuCoefficients", QStringLiteral("Coefficients"));
    commande(item(coefficients, "mnuChoixCoefficient", QStringLiteral("Choisir un coefficient")), [] {
        Plateforme::dialogues().message(
            QStringLiteral("Vous pouvez choisir les coeffiecients en cliquant sur Coef.1, Coef.2, Coef.3, ... ou Coef.10. "
                           "Les moyennes calculées par quabrelis seront justes que si vous avez choisi l'option "
                           "correspondant à votre façon de noter"),
            Dialogues::OK, Dialogues::Information, QStringLiteral("Quabrelis - Informations"));
    });
    commande(item(coefficients, "mnuOptions", QStringLiteral("Options")), [this] {
        if (m_feuille)
            frmOptions::montreNotation(*m_feuille, this);
    });
    commande(item(notes, "mnuConvertir", QStringLiteral("Convertir des notes")), [this] { frmConvertir::montre(window()); });
    commande(item(notes, "mnuDeplacerSerieDeNotes", QStringLiteral("Déplacer une série de notes")), [this] {
        if (!m_feuille)
            return;
        QPointer<frmNotes> moi(this);
        frmDeplacerNotes dialogue(
            *m_feuille, [moi](int i) { return moi ? moi->controle(C::Notes, i) : nullptr; }, this);
        dialogue.exec();
    });

    QMenu *complements = menu(m_barreMenus, "mnuComplements", QStringLiteral("Compléments"));
    commande(item(complements, "mnuadresses", QStringLiteral("Carnet d'adresses")),
             [this] { frmAgenda::Affiche(window()); });
    QAction *semainier = item(complements, "mnuSemainier", QStringLiteral("Autre"));
    semainier->setVisible(false);
    semainier->setEnabled(false);

    QMenu *aides = menu(m_barreMenus, "mnuAides", QStringLiteral("&?"));
    commande(item(aides, "mnuAide", QStringLiteral("Aide")), [this] { AfficheAides(this); });
    aides->addSeparator();
    commande(item(aides, "mnuApropos", QStringLiteral("A propos")), [this] { AfficheAPropos(this); });
    aides->addSeparator()->setVisible(false);
    QMenu *dumeme = menu(aides, "mnuDumeme", QStringLiteral("&Du même auteur"));
    dumeme->menuAction()->setVisible(false);
    commande(item(dumeme, "mnuJeu", QStringLiteral("&Morvadelkin")), [this] {
        if (m_feuille)
            m_feuille->donneFocus(C::Dates, 0);
    });

    // The pupil pop-up: shown over a name box, never in the bar; opening it leaves the focus alone.
    m_menuEleve = new QMenu(ListeEleves::TitreMenuEleve, m_barreMenus);
    m_menuEleve->setObjectName(QStringLiteral("mnuEleve"));
    m_menuEleve->menuAction()->setObjectName(QStringLiteral("mnuEleve"));
    m_barreMenus->addMenu(m_menuEleve)->setVisible(false);
    item(m_menuEleve, "mnuAjouterEleve", QStringLiteral("Ajouter un élève à la liste"))->setVisible(false);
    m_effacerEleve = item(m_menuEleve, "mnuEffacerEleve", ListeEleves::MenuEleve{}.effacer);
    commande(m_effacerEleve, [this] {
        if (m_feuille)
            m_feuille->eleves().EffaceEleveCourant();
    });
    item(m_menuEleve, "mnuExporter", QStringLiteral("Exporter un élève"))->setVisible(false);
    item(m_menuEleve, "mnuImporter", QStringLiteral("Importer "))->setVisible(false);
    m_informationEleve = item(m_menuEleve, "mnuInformationEleve", ListeEleves::MenuEleve{}.information);
    commande(m_informationEleve, [this] { frmIdentite::OuvreFiche(this); });
    item(m_menuEleve, "mnuEleveModificationIdentiteEleve", ListeEleves::LibelleModificationIdentite);
    item(m_menuEleve, "mnuAnnulerEleve", ListeEleves::LibelleAnnuler);
}

void frmNotes::ouvreMenuEleve(int p)
{
    if (!m_feuille)
        return;
    ListeEleves &eleves = m_feuille->eleves();
    eleves.OuvreMenuEleve(p);
    const ListeEleves::MenuEleve &m = eleves.menuEleve();
    m_effacerEleve->setText(m.effacer);
    m_effacerEleve->setEnabled(m.actif);
    m_informationEleve->setText(m.information);
    m_informationEleve->setEnabled(m.actif);
    m_menuEleve->popup(QCursor::pos());
}

// --- The mouse: hover help and clicks ------------------------------------------------------

void frmNotes::suitSouris(QWidget *w, const Survol &s)
{
    w->setMouseTracking(true);
    w->installEventFilter(this);
    m_survols.insert(w, s);
    // The surname box's right button opens the pupil menu instead.
    if (s.genre == Survol::Boite && s.controle == C::NomEleve)
        w->setContextMenuPolicy(Qt::PreventContextMenu);
}

bool frmNotes::eventFilter(QObject *o, QEvent *e)
{
    const auto it = m_survols.constFind(o);
    if (it == m_survols.cend() || !m_feuille)
        return QWidget::eventFilter(o, e);
    auto *w = static_cast<QWidget *>(o);
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
        // The teacher sees what a key changes: a box the bars moved away comes back first.
        if (auto *b = qobject_cast<QLineEdit *>(w); b && b->hasFocus() && changeLaBoite(e))
            montreBoite(b, Montrer::Curseur);
        break;
    case QEvent::MouseMove:
        survole(w, *it);
        // Taken here, so that a frame under a label does not write its own sentence after it; a
        // text box still selects with the mouse.
        return !qobject_cast<QLineEdit *>(w);
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // A text box still takes its own clicks; a label has none.
        if (clic(w, *it, *static_cast<QMouseEvent *>(e)))
            return !qobject_cast<QLineEdit *>(w);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(o, e);
}

void frmNotes::survole(QWidget *w, const Survol &s)
{
    const int valeur = m_chkAide->isChecked() ? 1 : 0;
    AidesSurVol::Aide a;
    switch (s.genre) {
    case Survol::CaseAide: a.ligne = AidesSurVol::aideCaseAide(valeur); break;
    case Survol::Fond: a = AidesSurVol::aideFond(*m_feuille, valeur); break;
    case Survol::Boite: a = AidesSurVol::aide(*m_feuille, valeur, s.controle, s.index); break;
    }
    if (a.bulle)
        w->setToolTip(*a.bulle);
    if (a.pointeurPersonnalise)
        w->setCursor(Qt::PointingHandCursor);
    if (a.ligne)
        m_feuille->fixeTexte(C::Aides, 0, *a.ligne);
}

// True when the click was one the sheet acts on.
bool frmNotes::clic(QWidget *w, const Survol &s, const QMouseEvent &e)
{
    if (s.genre != Survol::Boite)
        return false;
    const Controle c = s.controle;
    const int i = s.index;
    const bool droit = e.button() == Qt::RightButton;
    if (e.type() == QEvent::MouseButtonDblClick) {
        if (c != C::NomEleve && c != C::PrenomEleve)
            return false;
        ouvreMenuEleve(i);
        return true;
    }
    if (droit && c == C::NomEleve) {
        ouvreMenuEleve(i);
        return true;
    }
    if (droit && (c == C::MoyenneTrimestre1 || c == C::MoyenneTrimestre2 || c == C::MoyenneTrimestre3)) {
        frmOptions::montreArrondiEleve(*m_feuille, int(c) - int(C::MoyenneTrimestre1) + 1, i, this);
        return true;
    }
    // A click is a left press and release over the same label.
    if (e.button() != Qt::LeftButton || !w->rect().contains(e.position().toPoint()))
        return false;
    if (c == C::Coefficients) {
        if (i >= 1 && i <= 10) {
            frmCoefficients::montreCoefficient(*m_feuille, i, false, this);
        } else {
            m_feuille->notes().AppelleFeuilleCoef(i);
            if (i == 0)
                frmOptions::montreNotation(*m_feuille, this);
        }
        return true;
    }
    // The head of the shown term's averages: the class-wide rounding of that term.
    if (c == C::LibelleDates && i == 1 + modQuabrelis3::TrimestreCourant && i >= 2 && i <= 4) {
        frmOptions::montreArrondi(*m_feuille, this);
        return true;
    }
    return false;
}

void frmNotes::appliqueLongueurMax(Controle c, int i)
{
    // A text the program set stays whole, as a typing limit never cuts what is already there.
    auto *b = qobject_cast<QLineEdit *>(controle(c, i));
    if (!b || !m_feuille)
        return;
    const int longueur = std::max(m_feuille->eleves().longueurMax(c, i), int(b->text().size()));
    if (longueur == b->maxLength())
        return;
    // Qt puts the caret at the end on a new limit: a box not being typed in shows its beginning.
    const int curseur = b->hasFocus() ? b->cursorPosition() : 0;
    b->setMaxLength(longueur);
    b->setCursorPosition(curseur);
}

void frmNotes::selectionneDebut(Controle c, int i, int longueur)
{
    // The caret at the start of the selection: Left leaves the box at once.
    if (auto *b = qobject_cast<QLineEdit *>(controle(c, i)))
        b->setSelection(longueur, -longueur);
}

void frmNotes::afficheTexte(Controle c, int i)
{
    if (!m_feuille)
        return;
    const QString &t = m_feuille->texte(c, i);
    if (c == C::Titre) {
        setWindowTitle(t);
        return;
    }
    QWidget *w = controle(c, i);
    if (auto *b = qobject_cast<QLineEdit *>(w)) {
        // The text the teacher just typed comes back unchanged: the cursor stays where it is.
        if (b->text() != t) {
            if (t.size() > b->maxLength())
                b->setMaxLength(int(t.size()));
            b->setText(t);
            b->setCursorPosition(0);
        }
    } else if (auto *l = qobject_cast<QLabel *>(w)) {
        l->setText(t);
    }
}

void frmNotes::afficheLectureSeule(Controle c, int i)
{
    if (auto *b = qobject_cast<QLineEdit *>(controle(c, i)); b && m_feuille)
        b->setReadOnly(m_feuille->lectureSeule(c, i));
}

void frmNotes::afficheApparence()
{
    if (!m_feuille)
        return;
    const FeuilleNotes &f = *m_feuille;
    if (f.couleurEntete() != m_couleurEntete) {
        m_couleurEntete = f.couleurEntete();
        for (int i = 0; i < 3; ++i)
            peint(controle(C::Trimestre, i), m_couleurEntete);
        for (QWidget *w : {static_cast<QWidget *>(m_bilan[0]), static_cast<QWidget *>(m_entete),
                           static_cast<QWidget *>(m_frame1), static_cast<QWidget *>(m_frame2)})
            peint(w, m_couleurEntete);
    }
    if (f.couleurQuadrillage() != m_couleurQuadrillage) {
        m_couleurQuadrillage = f.couleurQuadrillage();
        peint(m_nomPrenom, m_couleurQuadrillage);
        peint(m_notesAppreciations, m_couleurQuadrillage);
    }
    if (f.trimestreEnGras() != m_trimestreGras) {
        m_trimestreGras = f.trimestreEnGras();
        QFont normale = font();
        QFont grasse = font();
        grasse.setBold(true);
        for (int t = 1; t <= 3; ++t)
            for (int p = 0; p < FeuilleNotes::LignesEleves; ++p)
                controle(FeuilleNotes::moyenneTrimestre(t), p)->setFont(t == m_trimestreGras ? grasse : normale);
        // The term heading that took its own pointer under the help gives it back at a term display.
        for (int i = 2; i <= 4; ++i)
            controle(C::LibelleDates, i)->unsetCursor();
    }
    if (f.bilanVisible() != m_bilanVisible || m_afficherBilan->text() != f.libelleAfficherBilan()) {
        m_bilanVisible = f.bilanVisible();
        m_bilan[0]->setVisible(m_bilanVisible);
        m_bilan[1]->setVisible(m_bilanVisible);
        m_afficherBilan->setText(f.libelleAfficherBilan());
    }
    for (int p = 0; p < FeuilleNotes::LignesEleves; ++p) {
        const EtatLigne etat{f.fondSurlignage(p), f.trimestresSurlignes(p)};
        if (!(etat == m_lignes[size_t(p)]))
            afficheLigne(p, etat);
    }
}

void frmNotes::afficheLigne(int p, const EtatLigne &etat)
{
    m_lignes[size_t(p)] = etat;
    const quint32 boites = etat.fond ? etat.fond : CouleursVB::FondFenetre;
    for (QWidget *w : {controle(C::NomEleve, p), controle(C::PrenomEleve, p), controle(C::Appreciations, p),
                       controle(C::BonusMalus, p)})
        peint(w, boites);
    for (int k = 1; k <= FeuilleNotes::NombreDevoirs; ++k)
        peint(controle(C::Notes, FeuilleNotes::indexNote(k, p)), boites);
    const bool surlignee = etat.fond != 0;
    peint(controle(C::MoyenneAnnuelle, p), surlignee && etat.trimestres >= 1 ? etat.fond : FondMoyenne);
    for (int t = 1; t <= 3; ++t)
        peint(controle(FeuilleNotes::moyenneTrimestre(t), p), surlignee && t <= etat.trimestres ? etat.fond : FondMoyenne);
}

void frmNotes::donneFocusA(Controle c, int i)
{
    QWidget *w = controle(c, i);
    if (!w || m_focusEnCours)
        return;
    m_focusEnCours = true;
    w->setFocus(Qt::OtherFocusReason);
    m_focusEnCours = false;
    montreFocus();
}

void frmNotes::boiteEntree(Controle c, int i, Qt::FocusReason raison)
{
    // A click on a bar moves the view only. Looking for a widget to take a click's focus, Qt stops at
    // one whose focus proxy has it already; without that the sub-window took the focus for the time
    // of the click, and the box lost its selection on the way out.
    if (QWidget *b = controle(c, i)) {
        m_barreVerticale->setFocusProxy(b);
        m_barreHorizontale->setFocusProxy(b);
    }
    // The sheet's own moves (arrows, Enter, a refused mark sent back) come through donneFocusA,
    // which shows the box once it has the focus.
    if (m_focusEnCours || !m_feuille)
        return;
    m_focusEnCours = true;
    m_feuille->donneFocus(c, i);
    m_focusEnCours = false;
    // The leave handling of the box left may have asked the focus back.
    if (!m_feuille)
        return;
    // A click's focus comes before its press: the box shows once the press has put the caret where
    // the box stood under the pointer (pressee).
    const FeuilleNotes::Position f = m_feuille->focus();
    if (!(f == FeuilleNotes::Position{c, i}))
        donneFocusA(f.controle, f.index);
    else if (raison != Qt::MouseFocusReason)
        montreFocus();
}

void frmNotes::montreFocus(Montrer m)
{
    // A key's moves show once the key is done, after GardeLigneVisible has taken its row step.
    // A box destroyed within its key never says the key is done: that key is over.
    m_touchesEnCours.removeAll(QPointer<BoiteFeuille>());
    if (!m_feuille || !m_touchesEnCours.isEmpty() || !isVisible())
        return;
    const FeuilleNotes::Position f = m_feuille->focus();
    auto *b = qobject_cast<QLineEdit *>(controle(f.controle, f.index));
    if (!b || !b->hasFocus() || m_boiteMontree == f)
        return;
    m_boiteMontree = f;
    montreBoite(b, m);
}

namespace {
// How far a span [debut, fin) of the screen must move to show in the view [vueDebut, vueFin): the
// least move that shows it whole. A span wider than the view shows from its start if `debutDuTexte`:
// it stays where that start lies in the view's first half, else its start goes to the view's start,
// whence the most of it shows. Then the caret [curseurDebut, curseurFin), which a long text may leave
// further.
int decalage(int debut, int fin, int curseurDebut, int curseurFin, int vueDebut, int vueFin, bool debutDuTexte)
{
    const int vue = vueFin - vueDebut;
    if (vue <= 0)
        return 0;
    int d = 0;
    if (fin - debut > vue) {
        if (debutDuTexte && (debut < vueDebut || debut > vueDebut + vue / 2))
            d = vueDebut - debut;
    } else if (debut < vueDebut) {
        d = vueDebut - debut;
    } else if (fin > vueFin) {
        d = vueFin - fin;
    }
    if (curseurDebut + d < vueDebut)
        d = vueDebut - curseurDebut;
    else if (curseurFin + d > vueFin)
        d = vueFin - curseurFin;
    return d;
}
} // namespace

void frmNotes::montreBoite(QLineEdit *b, Montrer m)
{
    // The rows slide under the bands and above the help strip; the columns of the right block and
    // its headings under the left band and the vertical bar. The bars keep to their ranges: a box
    // they cannot bring further (the first title, 1 pixel under the band) stays as near as they go.
    QWidget *bloc = b->parentWidget();
    const bool suitLaVerticale = bloc == m_notesAppreciations || bloc == m_nomPrenom;
    const bool suitLHorizontale = bloc == m_notesAppreciations || bloc == m_frame1;
    const QRect boite(b->mapTo(this, QPoint(0, 0)), b->size());
    const QRect bandes = m_frame2->geometry();
    if (suitLHorizontale) {
        // The caret where the box draws it; a box that has not yet scrolled its text to it keeps it
        // inside its own edges.
        const QRect curseur = b->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = boite.left() + std::clamp(curseur.left(), 0, std::max(0, b->width() - curseur.width()));
        const int d = decalage(boite.left(), boite.right() + 1, x, x + curseur.width(), bandes.right() + 1,
                               m_barreVerticale->x(), m == Montrer::Debut);
        if (d)
            m_barreHorizontale->setValue(m_barreHorizontale->value() - d * Affichage::TwipsParPixel);
    }
    if (suitLaVerticale) {
        const int d =
            decalage(boite.top(), boite.bottom() + 1, boite.top(), boite.bottom() + 1, bandes.bottom() + 1, m_aides->y(), true);
        if (d)
            m_barreVerticale->setValue(m_barreVerticale->value() - d * Affichage::TwipsParPixel);
    }
}

void frmNotes::boiteSaisie(Controle c, int i, const QString &texte)
{
    if (m_feuille)
        m_feuille->saisit(c, i, texte);
}

void frmNotes::barreVerticaleChange(int v)
{
    m_fond->move(0, pixels(HautDuFond - v));
}

void frmNotes::barreHorizontaleChange(int h)
{
    const int x = pixels(5395 - h);
    m_notesAppreciations->move(x, m_notesAppreciations->y());
    m_frame1->move(x, m_frame1->y());
    m_appreciations->setText(h >= SeuilNotes ? QStringLiteral("N&otes") : QStringLiteral("A&ppréciations"));
    if (m_feuille)
        m_feuille->eleves().fixeBarreHorizontale(h);
}

// The outer size of the window: its sub-window's frame inside the main window, else its own.
int frmNotes::largeurExterieure() const
{
    const auto *sous = qobject_cast<const QMdiSubWindow *>(parentWidget());
    return (sous ? sous->width() : frameGeometry().width()) * Affichage::TwipsParPixel;
}

int frmNotes::hauteurExterieure() const
{
    const auto *sous = qobject_cast<const QMdiSubWindow *>(parentWidget());
    return (sous ? sous->height() : frameGeometry().height()) * Affichage::TwipsParPixel;
}

void frmNotes::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    const int w = largeurExterieure();
    const int h = hauteurExterieure();
    m_barreVerticale->setGeometry(Affichage::rectangle(w - 360, 2270, 255, std::abs(h - 3010)));
    m_aides->setGeometry(0, height() - pixels(HauteurAides), width(), pixels(HauteurAides));
    // Its own range, or as far as a low window needs for the last class line to come above the help
    // strip.
    if (QWidget *derniere = controle(C::Appreciations, FeuilleNotes::taille(C::Appreciations) - 1)) {
        const int bas = derniere->mapTo(m_fond, QPoint(0, derniere->height())).y();
        m_barreVerticale->setMaximum(std::max(MaxVerticale, (pixels(HautDuFond) + bas - m_aides->y()) * Affichage::TwipsParPixel));
        // The same across: a narrow window brings the appreciations' right end left of the vertical bar,
        // so that the caret at the end of a long one can always be seen.
        const int droite = pixels(5395) + derniere->x() + derniere->width();
        m_barreHorizontale->setMaximum(std::max(MaxHorizontale, (droite + 1 - m_barreVerticale->x()) * Affichage::TwipsParPixel));
    }
    m_barreHorizontale->resize(pixels(w - 360), m_barreHorizontale->height());
    m_entete->resize(pixels(w + 900), m_entete->height());
    QWidget *aides = controle(C::Aides, 0);
    aides->resize(pixels(w), aides->height());
}

QSize frmNotes::tailleMinimale()
{
    // Rounded up: all that is asked for is there.
    const auto auMoins = [](int twips) { return (twips + Affichage::TwipsParPixel - 1) / Affichage::TwipsParPixel; };
    // The first mark column ends left of the vertical bar (Left = W - 360).
    const int largeur = auMoins(5395 + 10 + 570 + 360);
    // The first row ends above the help strip; the vertical bar (Height = H - 3010) holds its two
    // arrows, its least thumb and as much track again, where a click beside the thumb lands.
    const QStyle *style = QApplication::style();
    const int barre = 2 * (style->pixelMetric(QStyle::PM_ScrollBarExtent) + style->pixelMetric(QStyle::PM_ScrollBarSliderMin));
    const int hauteur = std::max(auMoins(HautDuFond + 720 + 600 + 240 + HauteurAides), auMoins(3010) + barre);
    return {largeur, hauteur};
}

void frmNotes::GardeLigneVisible(QWidget *ctl, bool versLeHaut)
{
    // The box's top in the window, always with the right block's offset, name boxes included.
    const int y = ctl->y() * Affichage::TwipsParPixel + 720 + (HautDuFond - m_barreVerticale->value());
    const int v = m_barreVerticale->value();
    // The bar keeps the value within its range at both ends.
    if (!versLeHaut && y > hauteurExterieure() - HauteurAides - 510)
        m_barreVerticale->setValue(v + PasLigne);
    else if (v >= PasLigne && y < BasDesBandes)
        m_barreVerticale->setValue(v - PasLigne);
}

void frmNotes::closeEvent(QCloseEvent *e)
{
    // The class already gone, or the close coming from the class's own closing: nothing to ask.
    if (!m_feuille || m_fermetureEnCours) {
        e->accept();
        return;
    }
    QPointer<frmNotes> moi(this);
    m_fermetureEnCours = true;
    const bool ferme = modQuabrelis3::FermetureParUtilisateur();
    if (!moi)
        return;
    m_fermetureEnCours = false;
    if (ferme)
        e->accept();
    else
        e->ignore();
}

void frmNotes::basculeGrille()
{
    if (!m_feuille)
        return;
    if (!m_vueGrille) {
        m_vueGrille = new QTableView(m_notesAppreciations);
        m_vueGrille->setObjectName(QStringLiteral("MSGrille"));
        m_vueGrille->setModel(new ModeleGrille(*m_feuille, m_vueGrille));
        m_vueGrille->setGeometry(Affichage::rectangle(0, 600, 5775, 4815));
        m_vueGrille->hide();
    }
    static_cast<ModeleGrille *>(m_vueGrille->model())->relit();
    m_vueGrille->setVisible(m_vueGrille->isHidden());
    m_vueGrille->raise();
}

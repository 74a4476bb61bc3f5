#include "addressbook/ui/frmagenda.h"
#include "help/ui/apropos.h"
#include "addressbook/carnet.h"
#include "addressbook/ui/frmcapture.h"
#include "addressbook/ui/frmprogression.h"
#include "addressbook/ui/imageagenda.h"
#include "addressbook/villes.h"
#include "platform/ui/affichage.h"
#include "platform/couleursvb.h"
#include "platform/dialogues.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>


using namespace modAgenda;

namespace {

QPointer<frmAgenda> s_agenda;

const QString TitreMessages = QStringLiteral("Quabrelis - Carnet d'adresses");
const QString QuestionCorrespondantModifie =
    QStringLiteral("Les changements de ce correspondant ne sont pas enregistrés. "
                   "Voulez-vous les enregistrer dans le carnet d'adresses ?");
const QString QuestionCarnetNonEnregistre =
    QStringLiteral("Le carnet d'adresses n'a pas pu être enregistré : si vous quittez, ses changements seront perdus. "
                   "Voulez-vous essayer de l'enregistrer de nouveau ?");
constexpr quint32 Blanc = 0xFFFFFF;
constexpr quint32 Noir = 0x000000;
constexpr quint32 BleuFonce = 0x800000; // standard colour 1
constexpr int MaximumBandes = 17295;
constexpr int HauteurConteneur = 62700;

constexpr int HauteursOnglets[NombreLettres] = {10260, 3915, 2535, 2175, 3915, 2535, 2175, 2175, 2535,
                                                3915,  2775, 2535, 4395, 3915, 2535, 2775, 3915, 2535,
                                                2175,  2175, 2535, 3915, 2175, 2535, 3915, 2535};

int twips(int pixels)
{
    return pixels * Affichage::TwipsParPixel;
}

void colore(QWidget *w, quint32 fond, std::optional<quint32> encre = {})
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Affichage::couleur(fond));
    if (encre)
        p.setColor(QPalette::WindowText, Affichage::couleur(*encre));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

quint32 fondDe(const QWidget *w)
{
    const QColor c = w->palette().color(QPalette::Window);
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}

void souligne(QLabel *l, bool oui)
{
    QFont f = l->font();
    f.setUnderline(oui);
    l->setFont(f);
}

// A window's frame as the window system tells it now: QWidget::frameGeometry() keeps the frame Qt
// last heard of with a move, none at all when a window manager frames the window where it stands.
QRect cadreDe(const QWidget *fenetre)
{
    return fenetre->windowHandle() ? fenetre->windowHandle()->frameGeometry() : fenetre->frameGeometry();
}

// The frame around the book: the window system's once it has framed the book; until then the
// frame it puts around the owner stands for it.
QMargins cadrePrevu(const QWidget *fenetre, const QWidget *proprietaire)
{
    if (fenetre->windowHandle() && !fenetre->windowHandle()->frameMargins().isNull())
        return fenetre->windowHandle()->frameMargins();
    const QRect cadre = cadreDe(proprietaire), interieur = proprietaire->geometry();
    return {interieur.left() - cadre.left(), interieur.top() - cadre.top(), cadre.right() - interieur.right(),
            cadre.bottom() - interieur.bottom()};
}

// Centred on its owner, but whole on the owner's screen, title bar first. The client is placed,
// by the frame's measure: QWidget::move() counts with the frame Qt last heard of, and would put
// the client, not the frame, where the frame should go.
void placeSurEcran(QWidget *fenetre, const QWidget *proprietaire)
{
    const QMargins cadre = cadrePrevu(fenetre, proprietaire);
    const QSize exterieure = fenetre->size().grownBy(cadre);
    QPoint coin = cadreDe(proprietaire).center() - QRect(QPoint(), exterieure).center();
    if (const QScreen *ecran = proprietaire->screen()) {
        const QRect ecranLibre = ecran->availableGeometry();
        coin.setX(std::max(ecranLibre.left(), std::min(coin.x(), ecranLibre.right() + 1 - exterieure.width())));
        coin.setY(std::max(ecranLibre.top(), std::min(coin.y(), ecranLibre.bottom() + 1 - exterieure.height())));
    }
    fenetre->setGeometry(QRect(coin + QPoint(cadre.left(), cadre.top()), fenetre->size()));
}

// Under a window manager the frame comes after the showing: the book is placed again once the
// window system has framed and shown it.
class PlaceApresCadre : public QObject
{
public:
    PlaceApresCadre(QWidget *fenetre, QWidget *proprietaire)
        : QObject(fenetre), m_fenetre(fenetre), m_proprietaire(proprietaire)
    {
        fenetre->windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Expose && m_fenetre->windowHandle()->isExposed()) {
            objet->removeEventFilter(this);
            if (m_proprietaire)
                placeSurEcran(m_fenetre, m_proprietaire);
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_fenetre;
    QPointer<QWidget> m_proprietaire;
};

// Writes the book when it is marked changed, the progress window showing meanwhile.
bool enregistreCarnet(QWidget *parent, QString *erreur)
{
    if (!CarnetModifie)
        return EnregistreCorrespondants({}, erreur);
    frmProgression progression(parent);
    progression.montre();
    return EnregistreCorrespondants([&](int r) { progression.avance(r); }, erreur);
}

// Leaving with a book that its file lacks: true when it is saved now, or the user lets it go.
bool laisseCarnetNonEnregistre()
{
    const int reponse = Plateforme::dialogues().message(QuestionCarnetNonEnregistre, Dialogues::OuiNonAnnuler,
                                                        Dialogues::Exclamation, TitreMessages);
    if (reponse == Dialogues::Non)
        return true;
    if (reponse != Dialogues::Oui)
        return false;
    Plateforme::dialogues().pointeurOccupe(true);
    QString erreur;
    const bool ecrit = enregistreCarnet(nullptr, &erreur);
    Plateforme::dialogues().pointeurOccupe(false);
    if (!ecrit)
        Plateforme::dialogues().message(erreur, Dialogues::OK, Dialogues::Critique, TitreMessages);
    return ecrit;
}

} // namespace

frmAgenda *frmAgenda::Affiche(QWidget *proprietaire)
{
    if (!s_agenda) {
        auto *agenda = new frmAgenda(proprietaire);
        if (!agenda->charge()) {
            delete agenda;
            return nullptr;
        }
        s_agenda = agenda;
    }
    const bool nouveau = !s_agenda->isVisible();
    if (nouveau && proprietaire) {
        // Its window in the window system now, so that it hears when it is framed and shown.
        // Created, not asked for through winId(): that marks the book native, and Qt then makes
        // every child widget of the book's owner native too, its menu bar and central area, for good.
        s_agenda->create();
        new PlaceApresCadre(s_agenda, proprietaire);
        placeSurEcran(s_agenda, proprietaire);
    }
    s_agenda->show();
    // Shown, it takes the height of its size rule: placed again with it.
    if (nouveau && proprietaire)
        placeSurEcran(s_agenda, proprietaire);
    s_agenda->raise();
    s_agenda->activateWindow();
    return s_agenda;
}

frmAgenda *frmAgenda::Ouvert()
{
    return s_agenda;
}

bool frmAgenda::FermeSiOuvert()
{
    if (s_agenda && !s_agenda->close())
        return false;
    return !CarnetNonEnregistre() || laisseCarnetNonEnregistre();
}

frmAgenda::frmAgenda(QWidget *parent) : QMainWindow(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmAgenda"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString(u' ')); // the window has no caption
    choixMenu = [](QMenu *menu) { return menu->exec(QCursor::pos()); };
    // However the program ends, an open book is written first.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        m_finImposee = true;
        close();
    });
}

frmAgenda::~frmAgenda() = default;

bool frmAgenda::charge()
{
    ChargeVilles();
    creeMenus();
    creePage();
    QString erreur;
    if (!CreeDossierCorrespondants(&erreur) || !ChargeCorrespondants(&erreur)) {
        Plateforme::dialogues().message(erreur, Dialogues::OK, Dialogues::Critique, TitreMessages);
        return false;
    }
    m_chargee = true;
    CliqueOnglet(0);
    AfficheListeCorrespondants();
    // Opened at the client height of its tall size, whatever the frame: a client area of 6300 under
    // a thin frame left the window below that size, and the tab of Z out of sight.
    resize(Affichage::pixels(8880), Affichage::pixels(HauteurClienteHaute) + menuBar()->sizeHint().height());
    return true;
}

void frmAgenda::creeMenus()
{
    auto item = [](QMenu *menu, const char *nom, const QString &texte) {
        QAction *a = menu->addAction(texte);
        a->setObjectName(QString::fromLatin1(nom));
        return a;
    };
    QMenu *fichier = menuBar()->addMenu(QStringLiteral("Fichier"));
    fichier->setObjectName(QStringLiteral("mnuFichier"));
    connect(item(fichier, "mnuFichierNouveau", QStringLiteral("Nouveau")), &QAction::triggered, this, &frmAgenda::nouveau);
    item(fichier, "mnuFichierOuvrir", QStringLiteral("Ouvrir"))->setEnabled(false);
    connect(item(fichier, "mnuQuitter", QStringLiteral("Quitter")), &QAction::triggered, this, &QWidget::close);
    QMenu *aides = menuBar()->addMenu(QStringLiteral("&?"));
    aides->setObjectName(QStringLiteral("mnuAgendaAide"));
    // The program's own about box, modal over the book.
    connect(item(aides, "mnuAgendaAides", QStringLiteral("A propos")), &QAction::triggered, this,
            [this] { AfficheAPropos(this); });

    // The strips' pop-up, never on the menu bar.
    m_menuBande = new QMenu(QStringLiteral("MenuCorespondant"), this);
    m_menuBande->setObjectName(QStringLiteral("mnuCorrespondant"));
    item(m_menuBande, "mnuCorrespondantInvisible", QStringLiteral("invisible"))->setVisible(false);
    item(m_menuBande, "mnuCorrespondantAfficherLaListe", QStringLiteral("Afficher la liste"));
    item(m_menuBande, "mnuCorrespondantModifier", QStringLiteral("Modifier"));
    item(m_menuBande, "mnuCorrespondantSuprimer", QStringLiteral("Supprimer"));
    item(m_menuBande, "mnuAnnuler", QStringLiteral("Annuler"));
}

QAction *frmAgenda::action(const QString &nom) const
{
    return findChild<QAction *>(nom);
}

void frmAgenda::creePage()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    colore(client, CouleursVB::FondFenetre);
    setCentralWidget(client);

    // The page of strips first: the header, the tabs and the scroll bar lie over it.
    m_conteneur = new ImageAgenda(client);
    m_conteneur->setObjectName(QStringLiteral("pctMesCorrespondants"));
    static_cast<ImageAgenda *>(m_conteneur)->fixeFond(Noir);
    m_conteneur->setGeometry(Affichage::rectangle(0, 500, 8445, HauteurConteneur));
    for (int i = 0; i < NombreBandes; ++i) {
        auto *bande = new ImageAgenda(m_conteneur);
        bande->setObjectName(QStringLiteral("pctUnCorrespondant%1").arg(i));
        bande->setGeometry(Affichage::rectangle(0, PasDesBandes * i, LargeurBande, HauteurBande));
        bande->dessine(ReglesBande());
        connect(bande, &ImageAgenda::appui, this, [this, i](Qt::MouseButton b) { appuiBande(i, b); });
        connect(bande, &ImageAgenda::clic, this, [this, i] { selectionneBande(i); });
        connect(bande, &ImageAgenda::survol, this, [this] { survol(Survole::Rien, 0); });
        auto *vue = new QLabel(LibelleVue(Vue::Domicile), bande);
        vue->setObjectName(QStringLiteral("lblDomicileBureau%1").arg(i));
        vue->setGeometry(Affichage::rectangle(0, 0, 360, i <= 1 || i == 50 ? 190 : 180));
        QFont petite = vue->font();
        petite.setPixelSize(10); // "Dom." in its 360 twips, whatever font stands in for MS Sans Serif
        vue->setFont(petite);
        vue->setMouseTracking(true);
        vue->installEventFilter(this);
        vue->setVisible(i < 50);
        colore(vue, CouleurLettre(0));
        m_bandes[size_t(i)] = bande;
        m_vues[size_t(i)] = vue;
    }
    m_liste = new ImageAgenda(m_conteneur);
    m_liste->setObjectName(QStringLiteral("pctListe"));
    m_liste->fixeFond(CouleursVB::FondFenetre);
    m_liste->setGeometry(Affichage::rectangle(0, 0, 8445, HauteurConteneur));
    m_liste->hide();
    // The wheel over the strips, their labels or the list is the page's.
    m_conteneur->installEventFilter(this);
    for (QWidget *w : m_conteneur->findChildren<QWidget *>())
        w->installEventFilter(this);

    m_entete = new ImageAgenda(client);
    m_entete->setObjectName(QStringLiteral("pctAgendaEntete"));
    m_entete->setGeometry(Affichage::rectangle(0, 0, 9735, 500));
    m_entete->fixeFond(CouleurLettre(0));
    m_entete->dessine(DessinEntete());
    connect(m_entete, &ImageAgenda::survol, this, [this] { survol(Survole::Rien, 0); });
    QFont grande(QStringLiteral("MS Sans Serif"));
    grande.setPointSize(18);
    for (int i = 0; i < 2; ++i) {
        auto *l = new QLabel(QStringLiteral("A"), m_entete);
        l->setObjectName(QStringLiteral("lblAgendaEntete%1").arg(i));
        l->setGeometry(Affichage::rectangle(i == 0 ? 0 : 8460, 0, i == 0 ? 400 : 405, 495));
        l->setAlignment(Qt::AlignCenter);
        l->setFont(grande);
        l->setMouseTracking(true);
        l->installEventFilter(this);
        colore(l, CouleurLettre(0));
        m_lettresEntete[size_t(i)] = l;
    }

    for (int n = 0; n < NombreLettres; ++n) {
        auto *onglet = new ImageAgenda(n == 0 ? client : m_onglets[0]);
        onglet->setObjectName(QStringLiteral("pctAlphabet%1").arg(n));
        onglet->setGeometry(n == 0 ? Affichage::rectangle(8400, 490, 255, HauteursOnglets[0])
                                   : Affichage::rectangle(0, 230 * n, 255, HauteursOnglets[n]));
        onglet->fixeFond(CouleurLettre(n));
        onglet->dessine(TexteOnglet(n, false));
        connect(onglet, &ImageAgenda::clic, this, [this, n] { CliqueOnglet(n); });
        connect(onglet, &ImageAgenda::survol, this, [this, n] { survol(Survole::Onglet, n); });
        m_onglets[size_t(n)] = onglet;
    }
    // A white box over the tab of Z, below its band: it stands for no letter.
    m_onglets[26] = new ImageAgenda(m_onglets[25]);
    m_onglets[26]->setObjectName(QStringLiteral("pctAlphabet26"));
    m_onglets[26]->setGeometry(Affichage::rectangle(-20, 200, 255, 3915));
    m_onglets[26]->setEnabled(false);

    m_defilement = new QScrollBar(Qt::Vertical, client);
    m_defilement->setObjectName(QStringLiteral("VScroll1"));
    m_defilement->setGeometry(Affichage::rectangle(8650, 480, 255, 5220));
    m_defilement->setRange(0, MaximumBandes);
    m_defilement->setSingleStep(PasDesBandes);
    m_defilement->setPageStep(3720);
    m_defilement->setTracking(false); // the page follows when the thumb is let go
    connect(m_defilement, &QScrollBar::valueChanged, this, &frmAgenda::defile);
}

void frmAgenda::AspectDeLaFeuilleCorrespondant()
{
    const int k = LettreOngletSelectionne;
    for (int i = 1; i < NombreLettres; ++i)
        m_onglets[size_t(i)]->move(i <= k ? -1 : 0, m_onglets[size_t(i)]->y()); // 10 twips to the left
    const quint32 couleur = CouleurLettre(k);
    m_entete->fixeFond(couleur);
    for (QLabel *l : m_lettresEntete) {
        colore(l, couleur);
        l->setText(QString(QChar(u'A' + k)));
    }
    for (int i = 0; i < 50; ++i) {
        colore(m_vues[size_t(i)], couleur);
        if (m_bandes[size_t(i)]->fond() != Blanc) {
            souligne(m_vues[size_t(i)], false);
            m_bandes[size_t(i)]->fixeFond(Blanc);
        }
    }
    for (int i = 0; i < 50; ++i) {
        m_bandes[size_t(i)]->efface();
        m_bandes[size_t(i)]->dessine(ReglesBande());
    }
    m_entete->dessine(DessinEntete());
}

void frmAgenda::AfficheCorrespondants()
{
    const int l = LettreCourante;
    if (l < 0 || l >= NombreLettres)
        return;
    for (int s = 0; s < 50; ++s) {
        const Vue vue = m_vues[size_t(s)]->text() == LibelleVue(Vue::Bureau) ? Vue::Bureau : Vue::Domicile;
        // The texts replace those drawn before: printed over them, they would thicken at each click.
        ImageAgenda *bande = m_bandes[size_t(s)];
        bande->efface();
        bande->dessine(ReglesBande() + TextesBande(Correspondants[Enregistrement(l, s)], l, vue));
    }
}

void frmAgenda::AfficheListeCorrespondants()
{
    // The list is drawn for the whole book and sized to it, however long it grows.
    const int hauteurLigne = twips(QFontMetrics(m_liste->font()).height());
    const Traces traces = DessinListe(Correspondants, hauteurLigne, &m_hauteurListe);
    m_liste->efface();
    m_liste->dessine(traces);
    const int hauteur = std::max(HauteurConteneur, m_hauteurListe + hauteurLigne);
    m_conteneur->resize(m_conteneur->width(), Affichage::pixels(hauteur));
    m_liste->resize(m_liste->width(), Affichage::pixels(hauteur));
}

int frmAgenda::maximumListe() const
{
    const int visible = twips(centralWidget()->height()) - 500;
    return std::max(MaximumBandes, m_hauteurListe - visible);
}

void frmAgenda::CliqueOnglet(int n)
{
    if (m_liste->isVisible())
        m_liste->hide();
    LettreOngletSelectionne = qint16(n);
    AspectDeLaFeuilleCorrespondant();
    LettreCourante = qint16(n);
    AfficheCorrespondants();
}

void frmAgenda::lettrePrecedenteSuivante(int i)
{
    if (i == 0 && LettreCourante > 0)
        CliqueOnglet(LettreCourante - 1);
    else if (i == 1 && LettreCourante < NombreLettres - 1)
        CliqueOnglet(LettreCourante + 1);
}

void frmAgenda::survol(Survole quoi, int index)
{
    // First the look under the pointer, then the plain look of all the others.
    if (quoi == Survole::Onglet) {
        m_onglets[size_t(index)]->efface();
        m_onglets[size_t(index)]->dessine(TexteOnglet(index, true));
    } else if (quoi == Survole::LettreEntete) {
        QLabel *l = m_lettresEntete[size_t(index)];
        // No border where there is no letter to go to.
        const bool bout = (index == 0 && l->text() == u"A") || (index == 1 && l->text() == u"Z");
        l->setFrameShape(bout ? QFrame::NoFrame : QFrame::Box);
    } else if (quoi == Survole::Vue) {
        QLabel *v = m_vues[size_t(index)];
        colore(v, fondDe(v), BleuFonce); // the dark blue stays once the pointer has passed
        v->setFrameShape(QFrame::Panel);
        v->setFrameShadow(QFrame::Raised);
    }
    if (quoi != Survole::LettreEntete)
        for (QLabel *l : m_lettresEntete)
            l->setFrameShape(QFrame::NoFrame);
    for (int i = 0; i < NombreBandes; ++i)
        if (quoi != Survole::Vue || i != index) {
            m_vues[size_t(i)]->setFrameShape(QFrame::NoFrame);
            colore(m_vues[size_t(i)], m_entete->fond());
        }
    for (int i = 0; i < NombreLettres; ++i)
        if (quoi != Survole::Onglet || i != index) {
            m_onglets[size_t(i)]->efface();
            m_onglets[size_t(i)]->dessine(TexteOnglet(i, false));
        }
}

void frmAgenda::basculeVue(int n)
{
    QLabel *v = m_vues[size_t(n)];
    v->setText(LibelleVue(v->text() == LibelleVue(Vue::Domicile) ? Vue::Bureau : Vue::Domicile));
    v->resize(Affichage::pixels(360), v->height());
    AspectDeLaFeuilleCorrespondant();
    AfficheCorrespondants();
}

frmCapture *frmAgenda::capture() const
{
    return m_capture;
}

int frmAgenda::bandeSelectionnee() const
{
    for (int i = 0; i < 50; ++i)
        if (m_bandes[size_t(i)]->fond() == fondDe(m_vues[0]))
            return i;
    return -1;
}

void frmAgenda::selectionneBande(int n)
{
    if (n >= 50) // strip 50 shows no slot
        return;
    const quint32 couleur = fondDe(m_vues[0]);
    for (int i = 0; i < 50; ++i)
        if (m_bandes[size_t(i)]->fond() == couleur) {
            m_bandes[size_t(i)]->fixeFond(Blanc);
            souligne(m_vues[size_t(i)], false);
            m_bandes[size_t(i)]->dessine(ReglesBande());
        }
    m_bandes[size_t(n)]->fixeFond(couleur);
    souligne(m_vues[size_t(n)], true);
    m_bandes[size_t(n)]->dessine(ReglesBande());
    AfficheCorrespondants();
}

int frmAgenda::lettreDeLaPage() const
{
    const QString l = m_lettresEntete[0]->text();
    return l.size() == 1 && l[0] >= u'A' && l[0] <= u'Z' ? l[0].unicode() - u'A' : -1;
}

void frmAgenda::appuiBande(int n, Qt::MouseButton bouton)
{
    if (n >= 50) // strip 50 shows no slot: a press there would act on the next block
        return;
    EmplacementSelectionne = qint16(n);
    if (bouton != Qt::RightButton)
        return;
    const int k = lettreDeLaPage();
    if (k < 0)
        return;
    const FicheCorrespondant &fiche = Correspondants[Enregistrement(k, n)];
    const QString suite = u' ' + fiche[Titre].enTexte() + u' ' + fiche[Nom].enTexte() + u' ' + fiche[Prenom].enTexte();
    QAction *modifierA = action(QStringLiteral("mnuCorrespondantModifier"));
    QAction *supprimerA = action(QStringLiteral("mnuCorrespondantSuprimer"));
    supprimerA->setText(supprimerA->text() + suite);
    modifierA->setText(modifierA->text() + suite);
    // The command runs while the menu's captions still name the correspondent.
    QAction *choix = choixMenu(m_menuBande);
    if (choix == action(QStringLiteral("mnuCorrespondantAfficherLaListe")))
        afficheListe();
    else if (choix == modifierA)
        modifier();
    else if (choix == supprimerA)
        supprimer();
    supprimerA->setText(QStringLiteral("Supprimer"));
    modifierA->setText(QStringLiteral("Modifier"));
}

void frmAgenda::defile(int valeur)
{
    if (m_liste->isVisible()) {
        m_defilement->setMaximum(maximumListe());
    } else if (valeur > MaximumBandes) {
        m_defilement->setValue(MaximumBandes);
        m_defilement->setMaximum(MaximumBandes);
    }
    m_conteneur->move(0, Affichage::pixels(500 - m_defilement->value()));
}

void frmAgenda::afficheListe()
{
    m_liste->show();
    m_liste->raise();
}

void frmAgenda::ouvreCapture(frmCapture *capture)
{
    m_capture = capture;
    connect(capture, &frmCapture::enregistre, this, &frmAgenda::entreeEnregistree);
    connect(capture, &frmCapture::refusee, this, [this](const ResultatEntree &r) {
        if (r.lettre >= 0)
            montreLettre(r.lettre);
    });
    connect(capture, &QDialog::finished, this, [this] { m_capture = nullptr; });
    capture->move(geometry().center() - capture->rect().center());
    capture->show();
    capture->raise();
    capture->activateWindow();
}

void frmAgenda::nouveau()
{
    // The dialog exists once: an open one comes forward, with what is typed in it.
    if (m_capture) {
        m_capture->raise();
        m_capture->activateWindow();
        return;
    }
    auto *capture = new frmCapture(this);
    capture->setWindowModality(Qt::ApplicationModal);
    ouvreCapture(capture);
}

void frmAgenda::modifier()
{
    if (m_capture) {
        m_capture->raise();
        m_capture->activateWindow();
        return;
    }
    const int k = lettreDeLaPage();
    if (k < 0)
        return;
    const int r = Enregistrement(k, EmplacementSelectionne);
    auto *capture = new frmCapture(this);
    capture->ChargeFiche(r, Correspondants[r]);
    ouvreCapture(capture);
}

void frmAgenda::supprimer()
{
    AspectDeLaFeuilleCorrespondant();
    const int k = lettreDeLaPage();
    if (k >= 0)
        SupprimeCorrespondant(k, EmplacementSelectionne);
    AfficheCorrespondants();
    AfficheListeCorrespondants();
}

void frmAgenda::montreLettre(int lettre)
{
    LettreOngletSelectionne = qint16(lettre);
    LettreCourante = qint16(lettre);
    AspectDeLaFeuilleCorrespondant();
    AfficheCorrespondants();
}

void frmAgenda::entreeEnregistree(const ResultatEntree &resultat)
{
    montreLettre(resultat.lettre);
    AfficheListeCorrespondants();
}

bool frmAgenda::laisseCapture()
{
    if (!m_capture || !m_capture->modifiee())
        return true;
    m_capture->raise();
    // The program ending anyway leaves no way to stay.
    const int reponse = Plateforme::dialogues().message(QuestionCorrespondantModifie,
                                                        m_finImposee ? Dialogues::OuiNon : Dialogues::OuiNonAnnuler,
                                                        Dialogues::Question, TitreMessages);
    if (reponse == Dialogues::Oui)
        return m_capture->valide() || m_finImposee; // refused: the dialog stays, said why, and the window too
    return reponse == Dialogues::Non || m_finImposee;
}

void frmAgenda::closeEvent(QCloseEvent *evenement)
{
    // An entry with typed changes goes with the window only when the user says so.
    if (!laisseCapture()) {
        evenement->ignore();
        return;
    }
    if (m_capture)
        m_capture->close();
    if (m_chargee) {
        m_chargee = false;
        Plateforme::dialogues().pointeurOccupe(true);
        QString erreur;
        const bool ecrit = enregistreCarnet(this, &erreur);
        Plateforme::dialogues().pointeurOccupe(false);
        if (!ecrit)
            Plateforme::dialogues().message(erreur, Dialogues::OK, Dialogues::Critique, TitreMessages);
    }
    // Unloaded: the next showing opens the book afresh.
    if (s_agenda == this)
        s_agenda = nullptr;
    evenement->accept();
}

void frmAgenda::resizeEvent(QResizeEvent *evenement)
{
    QMainWindow::resizeEvent(evenement);
    regleDeTaille();
}

void frmAgenda::showEvent(QShowEvent *evenement)
{
    QMainWindow::showEvent(evenement);
    regleDeTaille(); // the window system may have placed it at a size of its own
}

void frmAgenda::regleDeTaille()
{
    // Outer size, frame and menu bar included.
    const QSize cadre = frameGeometry().size() - size();
    auto exterieure = [&] { return QSize(twips(width() + cadre.width()), twips(height() + cadre.height())); };
    // The title bar, the frame and the menu bar, which the client area does not have.
    auto decor = [&] {
        return twips(cadre.height() + (menuBar()->isVisible() ? menuBar()->height() : menuBar()->sizeHint().height()));
    };
    auto client = [&] { return exterieure().height() - decor(); };
    if (!m_tailleEnCours && !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
        const QSize admise = TailleAdmise(exterieure(), decor());
        if (admise != exterieure()) {
            m_tailleEnCours = true;
            resize(Affichage::pixels(admise.width()) - cadre.width(), Affichage::pixels(admise.height()) - cadre.height());
            m_tailleEnCours = false;
        }
    }
    // A scroll bar too short to place keeps its height; it never covers the letter tabs, even where
    // the window has no frame to widen it, and under a tall title bar or menu bar its foot stays
    // inside the client area.
    const int hauteur = std::min(exterieure().height() - 1290, client() - 480);
    if (m_defilement && hauteur > 0)
        m_defilement->setGeometry(Affichage::pixels(std::max(exterieure().width() - 350, 8655)), Affichage::pixels(480),
                                  Affichage::pixels(255), Affichage::pixels(hauteur));
}

void frmAgenda::wheelEvent(QWheelEvent *evenement)
{
    // The wheel over the page or the list, which take none, turns the scroll bar.
    elargitPourLaListe();
    QCoreApplication::sendEvent(m_defilement, evenement);
}

void frmAgenda::keyPressEvent(QKeyEvent *evenement)
{
    QAbstractSlider::SliderAction pas = QAbstractSlider::SliderNoAction;
    switch (evenement->key()) {
    case Qt::Key_PageDown: pas = QAbstractSlider::SliderPageStepAdd; break;
    case Qt::Key_PageUp: pas = QAbstractSlider::SliderPageStepSub; break;
    case Qt::Key_Down: pas = QAbstractSlider::SliderSingleStepAdd; break;
    case Qt::Key_Up: pas = QAbstractSlider::SliderSingleStepSub; break;
    case Qt::Key_Home: pas = QAbstractSlider::SliderToMinimum; break;
    case Qt::Key_End: pas = QAbstractSlider::SliderToMaximum; break;
    default: break;
    }
    if (pas == QAbstractSlider::SliderNoAction) {
        QMainWindow::keyPressEvent(evenement);
        return;
    }
    elargitPourLaListe();
    m_defilement->triggerAction(pas);
}

void frmAgenda::elargitPourLaListe()
{
    // The list's range, which the scroll bar takes at its first change, is there before the
    // wheel or a key asks: shown at the foot of the strips, the list could go no further.
    if (m_liste->isVisible())
        m_defilement->setMaximum(maximumListe());
}

bool frmAgenda::eventFilter(QObject *objet, QEvent *evenement)
{
    const auto type = evenement->type();
    if (type == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent *>(evenement));
        return true;
    }
    const bool deplacement = type == QEvent::MouseMove;
    const bool clic = type == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(evenement)->button() == Qt::LeftButton;
    for (int i = 0; i < 2; ++i)
        if (objet == m_lettresEntete[size_t(i)]) {
            if (deplacement)
                survol(Survole::LettreEntete, i);
            else if (clic)
                lettrePrecedenteSuivante(i);
        }
    for (int n = 0; n < 50; ++n)
        if (objet == m_vues[size_t(n)]) {
            if (deplacement)
                survol(Survole::Vue, n);
            else if (clic)
                basculeVue(n);
        }
    // A label keeps its mouse events: the strip or header below must not take them as its own.
    if (qobject_cast<QLabel *>(objet)
        && (deplacement || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
            || type == QEvent::MouseButtonDblClick)) {
        evenement->accept();
        return true;
    }
    return QMainWindow::eventFilter(objet, evenement);
}

#include "shell/ui/mdifrmquabrelis3.h"
#include "addressbook/ui/frmagenda.h"
#include "classe/modquabrelis3.h"
#include "dialogs/ui/frmchoixtrimestre.h"
#include "platform/ui/affichage.h"
#include "platform/ui/programmemodal.h"
#include "help/ui/apropos.h"
#include "help/ui/frmaides.h"
#include "platform/couleursvb.h"
#include "platform/dialogues.h"
#include "printing/commandesimpression.h"
#include "pupilcard/ui/frmidentite.h"
#include "reports/ui/frmbilans.h"
#include "settings/etatoptions.h"
#include "settings/ui/frmcoefficients.h"
#include "settings/ui/frmoptions.h"
#include "sheet/feuillenotes.h"
#include "sheet/ui/frmnotes.h"
#include "sheettools/ui/frmconvertir.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr quint32 Blanc = 0x00FFFFFF;
constexpr quint32 Gris = 0x00808080;
constexpr quint32 GrisClair = 0x00E0E0E0;

struct DefinitionBouton {
    int gauche;
    const char *bulle;
};
// Buttons 1 to 15 at y = 40 twips; 12 is the narrow arrow of button 4.
const DefinitionBouton Boutons[16] = {
    {0, nullptr},
    {10, "ouvrir une nouvelle classe"},
    {385, "Ouvrir une classe existante"},
    {770, "Enregistrer"},
    {1170, "Imprimer les notes"},
    {1995, "Afficher/Masquer le bilan succint"},
    {2370, "Afficher un bilan plus complet"},
    {3480, "Afficher les résultats du premter trimestre"},
    {3975, "Afficher les résultats du second trimestre"},
    {4470, "Afficher les résultats du troisième trimestre"},
    {5085, "Arrondir les moyennes"},
    {5640, "Vérouiller la feuille de notes"},
    {1540, nullptr},
    {2760, "Informations concernant un élève"},
    {7320, nullptr},
    {6720, nullptr},
};

// The buttons the hover border and the pressed look apply to.
bool boutonActif(int b)
{
    return b >= 1 && b <= 13;
}

void dessineImage(QPainter &p, int b, const QRect &r)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF c = QRectF(r).adjusted(4, 3, -4, -3);
    const QColor encre(40, 40, 40);
    auto texte = [&](const QString &t, const QColor &couleur, int taille) {
        QFont police = p.font();
        police.setBold(true);
        police.setPixelSize(taille);
        p.setFont(police);
        p.setPen(couleur);
        p.drawText(c, Qt::AlignCenter, t);
    };
    switch (b) {
    case 1: { // a blank page with its corner folded
        QPainterPath page;
        page.moveTo(c.left() + 2, c.top());
        page.lineTo(c.right() - 5, c.top());
        page.lineTo(c.right() - 1, c.top() + 4);
        page.lineTo(c.right() - 1, c.bottom());
        page.lineTo(c.left() + 2, c.bottom());
        page.closeSubpath();
        p.setPen(QPen(encre, 1));
        p.setBrush(Qt::white);
        p.drawPath(page);
        p.drawLine(QPointF(c.right() - 5, c.top()), QPointF(c.right() - 5, c.top() + 4));
        p.drawLine(QPointF(c.right() - 5, c.top() + 4), QPointF(c.right() - 1, c.top() + 4));
        break;
    }
    case 2: { // a folder
        p.setPen(QPen(QColor(120, 90, 0), 1));
        p.setBrush(QColor(240, 200, 60));
        p.drawRect(QRectF(c.left(), c.top() + 3, c.width(), c.height() - 3));
        p.drawRect(QRectF(c.left(), c.top() + 1, c.width() * 0.4, 2));
        break;
    }
    case 3: { // a diskette
        p.setPen(QPen(QColor(20, 30, 90), 1));
        p.setBrush(QColor(50, 70, 170));
        p.drawRect(c.adjusted(1, 0, -1, 0));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(c.left() + 3, c.top(), c.width() - 6, c.height() * 0.45));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(c.left() + 4, c.bottom() - 4, c.width() - 8, 4));
        break;
    }
    case 4: { // a printer
        p.setPen(QPen(encre, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(c.left() + 3, c.top(), c.width() - 6, c.height() * 0.5));
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(QRectF(c.left(), c.top() + c.height() * 0.4, c.width(), c.height() * 0.45));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(c.left() + 3, c.bottom() - 3, c.width() - 6, 3));
        break;
    }
    case 12: { // the arrow of the print pop-up
        QPainterPath fleche;
        const qreal x = r.width() / 2.0, y = r.height() / 2.0;
        fleche.moveTo(x - 3, y - 1.5);
        fleche.lineTo(x + 3, y - 1.5);
        fleche.lineTo(x, y + 1.5);
        fleche.closeSubpath();
        p.fillPath(fleche, encre);
        break;
    }
    case 5: texte(QStringLiteral("Σ"), QColor(0, 0, 140), 14); break;
    case 6: { // bars of a chart
        const qreal l = c.width() / 4.0;
        const QColor couleurs[3] = {QColor(200, 40, 40), QColor(40, 150, 40), QColor(40, 70, 200)};
        const qreal hauteurs[3] = {0.5, 1.0, 0.75};
        p.setPen(QPen(encre, 1));
        for (int i = 0; i < 3; ++i) {
            const qreal h = c.height() * hauteurs[i];
            p.setBrush(couleurs[i]);
            p.drawRect(QRectF(c.left() + l * (i + 0.5), c.bottom() - h, l * 0.8, h));
        }
        break;
    }
    case 13: { // a pupil
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 90, 160));
        p.drawEllipse(QPointF(c.center().x(), c.top() + 3.5), 3.5, 3.5);
        p.drawChord(QRectF(c.center().x() - 7, c.top() + 8, 14, 12), 0, 180 * 16);
        break;
    }
    case 7:
    case 8:
    case 9: texte(QStringLiteral("T%1").arg(b - 6), QColor(0, 100, 0), 12); break;
    case 10: texte(QStringLiteral("½"), QColor(140, 0, 0), 14); break;
    case 11: { // a padlock
        p.setPen(QPen(encre, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.center().x() - 4, c.top(), 8, 10), 0, 180 * 16);
        p.drawLine(QPointF(c.center().x() - 4, c.top() + 5), QPointF(c.center().x() - 4, c.top() + 7));
        p.drawLine(QPointF(c.center().x() + 4, c.top() + 5), QPointF(c.center().x() + 4, c.top() + 7));
        p.setPen(QPen(encre, 1));
        p.setBrush(QColor(220, 180, 40));
        p.drawRect(QRectF(c.center().x() - 6, c.top() + 7, 12, c.height() - 7));
        break;
    }
    default: break;
    }
}

// The toolbar's top edge: a grey rule with a white one under it.
class BarreDeControle : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(Affichage::couleur(Gris));
        p.drawLine(0, 0, width(), 0);
        p.setPen(Affichage::couleur(Blanc));
        const int y = Affichage::pixels(10);
        p.drawLine(0, y, width(), y);
    }
};

} // namespace

// A picture box of the toolbar: its picture, then whichever of its border lines are shown.
class BoutonBarre : public QWidget
{
public:
    BoutonBarre(int index, mdifrmQuabrelis3 *fenetre, QWidget *parent)
        : QWidget(parent), m_index(index), m_fenetre(fenetre)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        dessineImage(p, m_index, rect());
        p.setRenderHint(QPainter::Antialiasing, false);
        for (int c = mdifrmQuabrelis3::Gauche; c <= mdifrmQuabrelis3::Bas; ++c) {
            const auto &l = m_fenetre->lnBarre(mdifrmQuabrelis3::indexLigne(m_index, mdifrmQuabrelis3::Cote(c)));
            if (!l.visible)
                continue;
            p.setPen(QPen(Affichage::couleur(l.couleur), 0));
            p.drawLine(Affichage::pixels(l.trait.x1()), Affichage::pixels(l.trait.y1()), Affichage::pixels(l.trait.x2()),
                       Affichage::pixels(l.trait.y2()));
        }
    }
    void mousePressEvent(QMouseEvent *) override { m_fenetre->boutonEnfonce(m_index); }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        m_fenetre->boutonRelache(m_index);
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            m_fenetre->clicBouton(m_index);
    }

private:
    int m_index;
    mdifrmQuabrelis3 *m_fenetre;
};

mdifrmQuabrelis3::mdifrmQuabrelis3(QWidget *parent)
    : QMainWindow(parent)
    , finProgramme([] { QCoreApplication::exit(0); })
{
    setObjectName(QStringLiteral("mdifrmQuabrelis3"));
    // Creation: the school year; load: the classes folder.
    modQuabrelis3::CalculeAnneeScolaire();
    setWindowTitle(QStringLiteral("Quabrelis"));
    resize(Affichage::pixels(8880), Affichage::pixels(5400));

    auto *centre = new QWidget(this);
    auto *pile = new QVBoxLayout(centre);
    pile->setContentsMargins(0, 0, 0, 0);
    pile->setSpacing(0);
    creeBarre();
    pile->addWidget(m_barre);
    m_zone = new QMdiArea(centre);
    m_zone->setBackground(Affichage::couleur(CouleursVB::FaceBouton));
    pile->addWidget(m_zone, 1);
    // The floor: the sheet, which takes the whole area, keeps a row, its bars and its help strip in
    // sight. The layout adds the toolbar and the menu bar.
    m_zone->setMinimumSize(frmNotes::tailleMinimale() + 2 * QSize(m_zone->frameWidth(), m_zone->frameWidth()));
    setCentralWidget(centre);
    creeMenus();
    connect(m_zone, &QMdiArea::subWindowActivated, this, &mdifrmQuabrelis3::basculeMenus);

    // A folder that cannot be created is met again at the first save; nothing to say here.
    modQuabrelis3::CreeDossierClasses();
    modQuabrelis3::installeFenetres(this);
}

mdifrmQuabrelis3::~mdifrmQuabrelis3()
{
    // A window still shown with a class open ("Quitter") hides its sheet while QWidget's destructor
    // runs: the sheet's deactivation must not reach a main window that is half gone.
    disconnect(m_zone, &QMdiArea::subWindowActivated, this, &mdifrmQuabrelis3::basculeMenus);
    modQuabrelis3::installeFenetres(nullptr);
}

int mdifrmQuabrelis3::indexLigne(int bouton, Cote cote)
{
    if (bouton >= 1 && bouton <= 11)
        return 4 * (bouton - 1) + cote;
    switch (bouton) {
    case 13: return 44 + cote;
    case 12: return std::array{56, 57, 59, 58}[cote];
    case 15: return std::array{51, 50, 48, 49}[cote];
    case 14: return std::array{55, 54, 52, 53}[cote];
    default: return -1;
    }
}

QWidget *mdifrmQuabrelis3::pctBarreDeControle(int i) const
{
    return i == 0 ? m_barre : m_boutons[size_t(i)];
}

void mdifrmQuabrelis3::creeBarre()
{
    m_barre = new BarreDeControle(this);
    m_barre->setObjectName(QStringLiteral("pctBarreDeControle0"));
    m_barre->setFixedHeight(Affichage::pixels(380));
    m_barre->setAutoFillBackground(true);
    QPalette fond = m_barre->palette();
    fond.setColor(QPalette::Window, Affichage::couleur(CouleursVB::FaceBouton));
    m_barre->setPalette(fond);

    for (int b = 1; b <= 15; ++b) {
        auto *bouton = new BoutonBarre(b, this, m_barre);
        bouton->setObjectName(QStringLiteral("pctBarreDeControle%1").arg(b));
        bouton->setGeometry(Affichage::rectangle(Boutons[b].gauche, 40, b == 12 ? 145 : 375, 310));
        if (Boutons[b].bulle)
            bouton->setToolTip(QString::fromUtf8(Boutons[b].bulle));
        bouton->setVisible(b <= 2);
        m_boutons[size_t(b)] = bouton;

        const int droite = b == 12 ? 140 : 360;
        const quint32 gaucheHaut = b == 14 ? GrisClair : Blanc;
        m_lignes[size_t(indexLigne(b, Gauche))] = {QLine(0, 0, 0, 340), gaucheHaut, false};
        m_lignes[size_t(indexLigne(b, Haut))] = {QLine(0, 0, 360, 0), gaucheHaut, false};
        m_lignes[size_t(indexLigne(b, Droite))] = {QLine(droite, 0, droite, 340), Gris, false};
        m_lignes[size_t(indexLigne(b, Bas))] = {QLine(0, 300, 360, 300), Gris, false};
    }

    m_tmrBouton = new QTimer(this);
    m_tmrBouton->setObjectName(QStringLiteral("tmrBouton"));
    m_tmrBouton->setInterval(250);
    connect(m_tmrBouton, &QTimer::timeout, this, &mdifrmQuabrelis3::tmrBoutonTimer);
    m_tmrBouton->start();
}

void mdifrmQuabrelis3::creeMenus()
{
    auto action = [](QMenu *menu, const char *nom, const char *texte) {
        QAction *a = menu->addAction(QString::fromUtf8(texte));
        a->setObjectName(QString::fromLatin1(nom));
        return a;
    };
    auto menu = [this](const char *nom, const char *texte) {
        QMenu *m = menuBar()->addMenu(QString::fromUtf8(texte));
        m->setObjectName(QString::fromLatin1(nom));
        m->menuAction()->setObjectName(QString::fromLatin1(nom));
        return m;
    };

    QMenu *fichier = menu("mnuFichier", "&Fichier");
    connect(action(fichier, "mnuNouvelleClasse", "&Nouvelle Classe"), &QAction::triggered, this,
            [] { modQuabrelis3::CommandeNouvelleClasse(); });
    connect(action(fichier, "mnuOuvrir", "&Ouvrir"), &QAction::triggered, this, [] { modQuabrelis3::CommandeOuvrir(); });
    QAction *quitter = action(fichier, "mnuQuitter", "&Quitter");
    connect(quitter, &QAction::triggered, this, &mdifrmQuabrelis3::quitteProgramme);
    ProgrammeModal::laisseAccessible(quitter); // the web page window can be up

    QMenu *notes = menu("mnumdiNotes", "&Notes");
    connect(action(notes, "mnumdiConvertir", "Convertir"), &QAction::triggered, this, [this] { frmConvertir::montre(this); });

    QMenu *complement = menu("mnumdiComplement", "Complément");
    connect(action(complement, "mnumdiCarnetAdresse", "Carnet d'adresses"), &QAction::triggered, this,
            [this] { frmAgenda::Affiche(this); });

    QMenu *aides = menu("mnumdiAides", "&?");
    connect(action(aides, "mnumdiAide", "Aide"), &QAction::triggered, this, [this] { AfficheAides(this); });
    aides->addSeparator()->setObjectName(QStringLiteral("mnumdiSeparation0"));
    connect(action(aides, "mnumdiApropos", "A propos"), &QAction::triggered, this, [this] { AfficheAPropos(this); });
    QAction *separation = aides->addSeparator();
    separation->setObjectName(QStringLiteral("mnumdisepaation1"));
    separation->setVisible(false);
    QMenu *dumeme = aides->addMenu(QStringLiteral("&Du même auteur"));
    dumeme->setObjectName(QStringLiteral("mnumdiDumeme"));
    dumeme->menuAction()->setObjectName(QStringLiteral("mnumdiDumeme"));
    dumeme->menuAction()->setVisible(false);
    action(dumeme, "mnumdiJeu", "Morvadelkin");
    m_menus = menuBar()->actions();

    // Never on the menu bar: the pop-up of the arrow beside the print button.
    m_barreImprimer = new QMenu(QStringLiteral("Barre Imprimer"), this);
    m_barreImprimer->setObjectName(QStringLiteral("mnuBarreImprimer"));
    auto imprime = [this](QAction *a, bool (*commandeImpression)(const FeuilleNotes &)) {
        connect(a, &QAction::triggered, this, [commandeImpression] {
            if (FeuilleNotes *f = modQuabrelis3::Feuille())
                commandeImpression(*f);
        });
    };
    imprime(action(m_barreImprimer, "mnuImprimerLesNotes", "Les Notes"), &CommandesImpression::ImprimerLesNotes);
    imprime(action(m_barreImprimer, "mnuImprimerLesAppreciations", "Les appréciations"),
            &CommandesImpression::ImprimerLesAppreciations);
    imprime(action(m_barreImprimer, "mnuImprimerListeEleves", "La liste des élèves"), &CommandesImpression::ImrimerListeleves);
    imprime(action(m_barreImprimer, "mnuImprimerPaysage", "La feuille de notes en paysage"), &CommandesImpression::ImpressionPaysage);
    action(m_barreImprimer, "mnuImprimerAnnuler", "Annuler");
}

void mdifrmQuabrelis3::basculeMenus()
{
    // The sheet's menus take the place of the main window's own while it is open; the toolbar
    // stays. It is the only child: another program's window in front leaves it the active child,
    // though Qt then reports none, and the main window's own "Quitter", which asks nothing, must
    // not stand in for the sheet's.
    auto *ouverte = qobject_cast<frmNotes *>(fenetreFeuille());
    const QList<QAction *> voulues = ouverte ? ouverte->barreMenus()->actions() : m_menus;
    // Each activation of the sheet after the first: the school year if empty, the toolbar.
    QMdiSubWindow *active = m_zone->activeSubWindow();
    auto *feuille = active ? qobject_cast<frmNotes *>(active->widget()) : nullptr;
    if (feuille && modQuabrelis3::Feuille() && !modQuabrelis3::Feuille()->premiereActivation()) {
        modQuabrelis3::Feuille()->Activation();
        boutonsClasse(true);
    }
    QMenuBar *barre = menuBar();
    if (barre->actions() == voulues)
        return;
    for (QAction *a : barre->actions())
        barre->removeAction(a);
    barre->addActions(voulues);
}

void mdifrmQuabrelis3::clicBouton(int b)
{
    using namespace modQuabrelis3;
    switch (b) {
    case 1: CommandeNouvelleClasse(); break;
    case 2: CommandeOuvrir(); break;
    case 3: EnregistrerClasse(); break;
    case 4:
        if (FeuilleNotes *f = Feuille())
            CommandesImpression::ImprimerLesNotes(*f);
        break;
    case 5:
        if (FeuilleNotes *f = Feuille())
            f->AfficheMasqueBilan();
        break;
    case 6:
        // A mark typed and not yet left counts once its box has processed it, or not at all.
        if (FeuilleNotes *f = Feuille(); f && f->valideBoiteCourante()) {
            frmBilans bilans(*f, m_memoireBilans, this);
            bilans.exec();
        }
        break;
    case 7:
    case 8:
    case 9: {
        const int t = b - 6;
        if (TrimestreCourant == t)
            break;
        Plateforme::dialogues().pointeurOccupe(true);
        AvantChangementTrimestre(t);
        Plateforme::dialogues().pointeurOccupe(false);
        break;
    }
    case 10:
        if (FeuilleNotes *f = Feuille())
            frmOptions::montreArrondi(*f, this);
        break;
    case 11:
        if (FeuilleNotes *f = Feuille())
            frmCoefficients::montreVerrouillage(*f, this);
        break;
    case 13: frmIdentite::OuvreFiche(fenetreFeuille()); break;
    default: break;
    }
}

void mdifrmQuabrelis3::colorieBordure(int b, quint32 gaucheHaut, quint32 droiteBas)
{
    m_lignes[size_t(indexLigne(b, Gauche))].couleur = gaucheHaut;
    m_lignes[size_t(indexLigne(b, Haut))].couleur = gaucheHaut;
    m_lignes[size_t(indexLigne(b, Droite))].couleur = droiteBas;
    m_lignes[size_t(indexLigne(b, Bas))].couleur = droiteBas;
    m_boutons[size_t(b)]->update();
}

void mdifrmQuabrelis3::boutonEnfonce(int b)
{
    if (boutonActif(b))
        colorieBordure(b, Gris, GrisClair);
}

void mdifrmQuabrelis3::boutonRelache(int b)
{
    if (!boutonActif(b))
        return;
    colorieBordure(b, GrisClair, Gris);
    if (b == 12) {
        // Just under the arrow, at the top of the sheet.
        QWidget *feuille = fenetreFeuille();
        QWidget *repere = feuille ? feuille : m_zone;
        m_barreImprimer->popup(repere->mapToGlobal(QPoint(Affichage::pixels(1500), Affichage::pixels(-20))));
    }
}

void mdifrmQuabrelis3::tmrBoutonTimer()
{
    QWidget *sous = QApplication::widgetAt(QCursor::pos());
    auto sousCurseur = [&](int b) {
        // The print button and its arrow light up together.
        if (b == 4 || b == 12)
            return sous == m_boutons[4] || sous == m_boutons[12];
        return sous == m_boutons[size_t(b)];
    };
    for (int b = 1; b <= 13; ++b) {
        const bool visible = sousCurseur(b);
        bool change = false;
        for (int c = Gauche; c <= Bas; ++c) {
            auto &l = m_lignes[size_t(indexLigne(b, Cote(c)))];
            change |= l.visible != visible;
            l.visible = visible;
        }
        if (change)
            m_boutons[size_t(b)]->update();
    }
}

QWidget *mdifrmQuabrelis3::fenetreFeuille() const
{
    return m_sousFenetre ? m_sousFenetre->widget() : nullptr;
}

int mdifrmQuabrelis3::choisitTrimestre()
{
    return frmChoixTrimestre::choisit(this);
}

void mdifrmQuabrelis3::afficheFeuille(FeuilleNotes &feuille)
{
    auto *fenetre = new frmNotes(feuille);
    // Restored from its full size, its own frame keeps the same floor.
    fenetre->setMinimumSize(frmNotes::tailleMinimale());
    m_sousFenetre = m_zone->addSubWindow(fenetre);
    // The only child: it takes the whole client area.
    m_sousFenetre->showMaximized();
    m_zone->setActiveSubWindow(m_sousFenetre);
    basculeMenus();
}

void mdifrmQuabrelis3::fermeFeuille()
{
    if (!m_sousFenetre)
        return;
    // The close can come from the sheet's own handlers: the window goes once they have returned.
    QMdiSubWindow *s = m_sousFenetre;
    m_sousFenetre = nullptr;
    m_zone->removeSubWindow(s);
    s->hide();
    s->deleteLater();
    basculeMenus();
}

void mdifrmQuabrelis3::boutonsClasse(bool visibles)
{
    for (int b = 3; b <= 13; ++b)
        m_boutons[size_t(b)]->setVisible(visibles);
}

void mdifrmQuabrelis3::quitteProgramme()
{
    const modQuabrelis3::MarqueFin marque;
    // The address book's own book is written before the program ends; a change left in its entry
    // dialog, or a book its file lacks, can keep the program open.
    if (!frmAgenda::FermeSiOuvert())
        return;
    m_finDemandee = true;
    // The web page window's program goes with this one, without being waited for.
    ProgrammeModal::arrete();
    finProgramme();
}

bool mdifrmQuabrelis3::termineSaisie()
{
    using C = FeuilleNotes::Controle;
    // Guarded: a sheet the leave handling dropped is never compared or read, nor taken for a new
    // one made at its address.
    const QPointer<FeuilleNotes> feuille = modQuabrelis3::Feuille();
    if (!feuille || (QApplication::activeModalWidget() && !ProgrammeModal::enCours()))
        return true;
    const FeuilleNotes::Position avant = feuille->focus();
    const FeuilleNotes::Position dates{C::Dates, 0};
    feuille->donneFocus(C::Dates, 0);
    // A refusal sends the focus back into the box it left, its text selected for the teacher.
    return avant == dates || !(feuille && modQuabrelis3::Feuille() == feuille && feuille->focus() == avant);
}

void mdifrmQuabrelis3::closeEvent(QCloseEvent *evenement)
{
    const modQuabrelis3::MarqueFin marque;
    // With a class open, the sheet's quit decides: its prompt can keep both windows open.
    if (modQuabrelis3::Feuille()) {
        // The close box, unlike "Quitter", opens no menu that would have left the box being typed
        // in. Our own closes (a signal's, "Quitter"'s) have seen to it already.
        if (evenement->spontaneous() && !termineSaisie()) {
            evenement->ignore();
            return;
        }
        m_finDemandee = false;
        modQuabrelis3::ProcedureQuitter(); // the address book goes there, after the class
        if (!m_finDemandee) {
            evenement->ignore();
            return;
        }
    } else if (!frmAgenda::FermeSiOuvert()) { // the address book with its own save
        evenement->ignore();
        return;
    }
    // The options window goes if it is loaded.
    Options().decharge();
    evenement->accept();
}

void mdifrmQuabrelis3::showEvent(QShowEvent *evenement)
{
    if (!m_dejaMontree) {
        m_dejaMontree = true;
        if (const QScreen *ecran = QGuiApplication::primaryScreen())
            move(ecran->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    QMainWindow::showEvent(evenement);
}

/*
 * Builds and runs the single help window: a header with a back link, one PageAide per help page
 * stacked at the same spot, the links between pages and a vertical scroll bar. The constructor
 * makes every widget, stores the window in g_aides so that AfficheAides reuses it, prints the page
 * texts, then places the pages and fills the header. Clicks and scroll changes go first to
 * m_navigation, which decides the front page, each page's top and the header caption. The handlers
 * then raise that page, move every page with placePages and refresh the header with afficheEntete.
 */
#include "help/ui/frmaides.h"
#include "help/dimensions.h"
#include "help/pagesaide.h"
#include "help/ui/lienetiquette.h"
#include "help/ui/pageaide.h"
#include "help/ui/pageweb.h"
#include "platform/couleursvb.h"
#include "platform/dialogues.h"
#include "platform/ui/affichage.h"

#include <QEvent>
#include <QPointer>
#include <QScrollBar>

namespace {

// A QPointer clears itself when the window is deleted, which WA_DeleteOnClose does on close, so
// instance() then returns nullptr and the next AfficheAides builds a new window.
QPointer<frmAides> g_aides;

// Twips to pixels for each coordinate: point(60, 345) at 15 twips per pixel gives (4, 23).
QPoint point(int x, int y)
{
    return {Affichage::pixels(x), Affichage::pixels(y)};
}

} // namespace

frmAides::frmAides(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAides"));
    setAttribute(Qt::WA_DeleteOnClose);
    g_aides = this;
    move(point(60, 345));
    resize(Affichage::pixels(5385), Affichage::pixels(6210));

    m_entete = new QWidget(this);
    m_entete->setObjectName(QStringLiteral("pctEntete"));
    m_entete->setGeometry(Affichage::rectangle(0, 0, 5380, 495));
    m_entete->setAutoFillBackground(true);
    // Made with no text; afficheEntete sets its caption from the navigation once the pages are
    // built.
    m_retourSommaire = new LienEtiquette(QString(), 13.5, m_entete);
    m_retourSommaire->setObjectName(QStringLiteral("lblRetourSommaire"));
    QFont police = m_retourSommaire->font();
    police.setBold(true);
    m_retourSommaire->setFont(police);
    m_retourSommaire->setAlignment(Qt::AlignCenter);
    m_retourSommaire->move(point(2400, 0));
    connect(m_retourSommaire, &LienEtiquette::clique, this, &frmAides::clicRetourSommaire);

    const QColor texteFenetre = Affichage::couleur(CouleursVB::TexteFenetre);
    for (int page : PagesAide::Pages) {
        auto *p = new PageAide(this);
        p->setObjectName(QStringLiteral("pctAides%1").arg(page));
        // Every page gets the same rectangle, (0, 32) with size 342 x 831 px, so they lie on top
        // of each other and only the raised one shows. They are taller than the window, and
        // scrolling moves them.
        p->setGeometry(Affichage::rectangle(0, 480, 5130, 12460));
        m_pages[page] = p;

        auto *titre = new QLabel(PagesAide::titre(page), p);
        // The object name's number: 0 for the summary, 6 for the contact page, and the page's own
        // number for the others.
        const int index = page == PagesAide::Sommaire ? 0 : page == PagesAide::Contact ? 6 : page;
        titre->setObjectName(QStringLiteral("lblTitre%1").arg(index));
        titre->setFont(policeAide(page == PagesAide::Sommaire ? 18 : 13.5, true));
        QPalette couleurs = titre->palette();
        couleurs.setColor(QPalette::WindowText, texteFenetre);
        titre->setPalette(couleurs);
        // Page 3's title starts at 1000 twips (67 px), and the others' titles at 1440 (96 px).
        titre->move(point(page == 3 ? 1000 : 1440, 120));
        titre->adjustSize();
        m_titres[page] = titre;
    }

    for (const PagesAide::Lien &l : PagesAide::liens()) {
        auto *lien = new LienEtiquette(l.legende, 8.25, m_pages[l.page]);
        lien->setObjectName(QStringLiteral("lblRetour%1").arg(l.index));
        lien->move(point(l.gauche, l.haut));
        lien->adjustSize();
        // The index is captured by value, so each link reports its own index to clicRetour.
        connect(lien, &LienEtiquette::clique, this, [this, i = l.index] { clicRetour(i); });
        m_liens[l.index] = lien;
    }

    // The two addresses are printed on the contact page; these links lie exactly over them,
    // whatever font stands in for the page's.
    PageAide *contact = m_pages[PagesAide::Contact];
    for (int i = 0; i < 2; ++i) {
        const QString adresse = PagesAide::adresseContact(i);
        auto *lien = new LienEtiquette(adresse, 9.75, contact);
        lien->setObjectName(QStringLiteral("lblBrimsole%1").arg(i));
        // The filled background hides the address that the page prints underneath.
        lien->setAutoFillBackground(true);
        const int ligne = PagesAide::ligneAdresseContact(i);
        const QString texte = PagesAide::lignes(PagesAide::Contact).at(ligne).texte;
        // The text before the address, which ends the line. For a 30-character line and a
        // 12-character address, this is the first 18 characters, and their width in the page font
        // gives the link's x. The link's y is the line number times the page's line height.
        const QString avant = texte.left(texte.size() - adresse.size());
        lien->setGeometry(QFontMetrics(contact->font()).horizontalAdvance(avant), ligne * contact->hauteurLigne(),
                          lien->sizeHint().width(), Affichage::pixels(255));
        connect(lien, &LienEtiquette::clique, this, [] { PageWeb::AfficheModal(); });
        m_brimsole[i] = lien;
    }

    m_defilement = new QScrollBar(Qt::Vertical, this);
    m_defilement->setObjectName(QStringLiteral("vscrllAides"));
    m_defilement->setGeometry(Affichage::rectangle(5120, 480, 275, 5655));
    m_defilement->setRange(0, NavigationAides::DefilementMax);
    m_defilement->setSingleStep(10);
    m_defilement->setPageStep(100);
    connect(m_defilement, &QScrollBar::valueChanged, this, &frmAides::defilementChange);
    // Lines may reach only to 2 px short of the scroll bar's left edge. At pixels(5120) = 341 that
    // leaves 339 px.
    for (const auto &[page, p] : m_pages)
        p->fixeLargeurUtile(m_defilement->x() - 2);

    // Load.
    setWindowTitle(PagesAide::titreFenetre());
    m_pages[PagesAide::Sommaire]->raise();
    // Raises the summary, prints the lines into every page, and must run before placePages and
    // afficheEntete so that the first view is complete.
    AfficheAidesQuabrelis();
    placePages();
    afficheEntete();
}

frmAides::~frmAides() = default;

frmAides *frmAides::instance()
{
    return g_aides;
}

void frmAides::AfficheAidesQuabrelis()
{
    m_pages[PagesAide::Sommaire]->raise();
    for (int page : PagesAide::Pages)
        m_pages[page]->imprime(PagesAide::lignes(page));
}

int frmAides::pageVisible() const
{
    // raise() moves a widget to the end of its parent's children list, so the last page met
    // walking backwards is the one on top. The header and the scroll bar are skipped because they
    // are not in m_pages.
    for (auto it = children().crbegin(); it != children().crend(); ++it)
        for (const auto &[page, p] : m_pages)
            if (*it == p)
                return page;
    return -1;
}

void frmAides::clicRetour(int index)
{
    // Resetting the bar first emits valueChanged when the value changes, so the navigation's
    // scroll is back to 0 before it handles the click.
    m_defilement->setValue(0);
    m_navigation.clicRetour(index);
    m_pages[m_navigation.pageDevant()]->raise();
    afficheEntete();
}

void frmAides::clicRetourSommaire()
{
    // When the navigation reports no change, the front page and the header stay as they are.
    if (!m_navigation.clicRetourSommaire())
        return;
    m_pages[m_navigation.pageDevant()]->raise();
    afficheEntete();
}

void frmAides::defilementChange(int valeur)
{
    m_navigation.changeDefilement(valeur);
    placePages();
    // The long pages slide under the header.
    m_entete->raise();
}

void frmAides::afficheEntete()
{
    m_retourSommaire->setText(m_navigation.legendeEntete());
    m_retourSommaire->adjustSize();
    m_retourSommaire->fixeLien(m_navigation.enteteEstUnLien());
}

void frmAides::placePages()
{
    for (const auto &[page, p] : m_pages)
        p->move(0, Affichage::pixels(m_navigation.haut(page)));
}

void frmAides::changeEvent(QEvent *evenement)
{
    QWidget::changeEvent(evenement);
    // This clears the busy pointer that AfficheAides sets, once the window really becomes active.
    if (evenement->type() == QEvent::ActivationChange && isActiveWindow())
        Plateforme::dialogues().pointeurOccupe(false);
}

void frmAides::showEvent(QShowEvent *evenement)
{
    QWidget::showEvent(evenement);
    Plateforme::dialogues().pointeurOccupe(false);
}

void frmAides::resizeEvent(QResizeEvent *evenement)
{
    QWidget::resizeEvent(evenement);
    // Held to the size its pages were drawn for; the frame counts, as the user drags it.
    const QSize cadre = frameGeometry().size();
    // The frame includes the title bar and borders. For a 380 x 450 frame around a 359 x 414
    // client area, bords is 21 x 36.
    const QSize bords = cadre - size();
    const QSize maximum(Affichage::pixels(DimensionsAide::MaximumAides.width()),
                        Affichage::pixels(DimensionsAide::MaximumAides.height()));
    const QSize voulue = DimensionsAide::contrainteAides(cadre, maximum);
    if (voulue != cadre)
        resize(voulue - bords);
}

void AfficheAides(QWidget *parent)
{
    Dialogues &d = Plateforme::dialogues();
    // The busy pointer stays on while the window is built and shown.
    d.pointeurOccupe(true);
    frmAides *aides = frmAides::instance();
    if (!aides)
        aides = new frmAides(parent ? parent->window() : nullptr);
    aides->show();
    aides->raise();
    aides->activateWindow();
    // A window already in front is not activated again: the pointer must not stay busy.
    d.pointeurOccupe(false);
}

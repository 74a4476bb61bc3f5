/*
 * Draws the pie picture: dessine keeps the wedge drawing, rebuilds the printable page from it,
 * sets the caption and asks for a repaint, and paintEvent only renders that stored page.
 */
#include "reports/ui/graphiquesecteurs.h"
#include "platform/couleursvb.h"
#include "platform/ui/affichage.h"
#include "printing/ui/rendu.h"
#include "reports/imprimegraphique.h"

#include <QPainter>

namespace {
// The caption's own background, the window colour, instead of the picture's white.
const QColor FondLegende = Affichage::couleur(CouleursVB::FondFenetre);
} // namespace

GraphiqueSecteurs::GraphiqueSecteurs(QWidget *parent)
    : ImageGraphiqueBilan(QStringLiteral("pctSecteurs"), QStringLiteral("lblSecteurs"), &FondLegende, parent)
{
}

void GraphiqueSecteurs::dessine(const Bilans::DessinSecteurs &dessin, const QString &titre)
{
    m_dessin = dessin;
    m_page = Bilans::PageSecteurs(dessin);
    fixeLegende(titre);
    update();
}

void GraphiqueSecteurs::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    Impression::dessinePage(p, m_page);
}

#include "reports/ui/graphiquehistogramme.h"
#include "platform/ui/affichage.h"
#include "printing/ui/rendu.h"
#include "reports/imprimegraphique.h"

#include <QPainter>

GraphiqueHistogramme::GraphiqueHistogramme(QWidget *parent)
    : ImageGraphiqueBilan(QStringLiteral("pctGraphiques"), QStringLiteral("lblHistogramme31"), nullptr, parent)
{
    // Before the first drawing: no bar, no count, the first scale.
    m_dessin = Bilans::AfficheHistogramme({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                           QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")});
    for (auto &c : m_dessin.comptes)
        c.texte.clear();
    m_page = Bilans::PageHistogramme(m_dessin, false);
}

void GraphiqueHistogramme::dessine(const Bilans::DessinHistogramme &dessin, const QString &titre)
{
    m_dessin = dessin;
    m_page = Bilans::PageHistogramme(dessin, false);
    fixeLegende(titre);
    update();
}

void GraphiqueHistogramme::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    Impression::dessinePage(p, m_page);
    // The grid lines stay visible across the bars: each pixel becomes the inverse of what lies under it.
    p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    const double tpp = Affichage::TwipsParPixel;
    for (int y : Bilans::HautsGrilleHistogramme)
        p.drawLine(QPointF(685 / tpp, y / tpp), QPointF(9040 / tpp, y / tpp));
}

/*
 * Stores a print page and has the print renderer draw it, antialiased, over the whole widget on
 * each paint; fixePage schedules the repaint.
 */
#include "pupilcard/ui/imagegraphique.h"
#include "printing/ui/rendu.h"

#include <QPainter>

void ImageGraphique::fixePage(Impression::Page page)
{
    m_page = std::move(page);
    update();
}

void ImageGraphique::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    Impression::dessinePage(peintre, m_page, QRectF(rect()));
}

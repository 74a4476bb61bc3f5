/*
 * A picture widget that paints a background colour, then a list of traces (text, lines,
 * rectangles, circles) given in layout units and converted to pixels. dessine appends traces, so
 * drawings pile up until efface or fixeFond empties the list. Presses report any button, clicks
 * need a left release inside the widget, and every pointer move emits survol.
 */
#include "addressbook/ui/imageagenda.h"
#include "platform/ui/affichage.h"

#include <QMouseEvent>
#include <QPainter>

using namespace modAgenda;

ImageAgenda::ImageAgenda(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    // paintEvent fills the whole exposed area itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageAgenda::fixeFond(quint32 bbggrr)
{
    m_fond = bbggrr;
    m_traces.clear();
    update();
}

void ImageAgenda::efface()
{
    m_traces.clear();
    update();
}

void ImageAgenda::dessine(const Traces &traces)
{
    m_traces += traces;
    update();
}

void ImageAgenda::paintEvent(QPaintEvent *evenement)
{
    QPainter p(this);
    // Only the exposed area is filled, and the traces are drawn over it.
    p.fillRect(evenement->rect(), Affichage::couleur(m_fond));
    const QRect zone = evenement->rect();
    for (const Trace &t : std::as_const(m_traces)) {
        p.setPen(Affichage::couleur(t.couleur));
        const QPoint de(Affichage::pixels(t.de.x()), Affichage::pixels(t.de.y()));
        const QPoint a(Affichage::pixels(t.a.x()), Affichage::pixels(t.a.y()));
        switch (t.genre) {
        case Trace::Texte: {
            if (t.texte.isEmpty())
                break;
            QFont f = font();
            f.setBold(t.gras);
            if (t.points > 0)
                f.setPointSize(t.points);
            const QFontMetrics m(f);
            // A long list paints only what shows.
            if (de.y() > zone.bottom() || de.y() + m.height() < zone.top())
                break;
            p.setFont(f);
            // drawText takes a baseline, so adding the ascent makes de the top of the text.
            p.drawText(de + QPoint(0, m.ascent()), t.texte);
            break;
        }
        case Trace::Ligne:
            p.drawLine(de, a);
            break;
        case Trace::Rectangle:
            // QRect(de, a) includes both corners, and the pen draws one pixel past the right and
            // bottom, hence the shrink by one.
            p.drawRect(QRect(de, a).normalized().adjusted(0, 0, -1, -1));
            break;
        case Trace::Cercle:
            // A circle centred on de whose radius is a.x() in pixels.
            p.drawEllipse(de, a.x(), a.x());
            break;
        }
    }
}

void ImageAgenda::mousePressEvent(QMouseEvent *evenement)
{
    emit appui(evenement->button());
}

void ImageAgenda::mouseReleaseEvent(QMouseEvent *evenement)
{
    // A release outside the widget cancels the click, and the press has already emitted appui.
    if (evenement->button() == Qt::LeftButton && rect().contains(evenement->position().toPoint()))
        emit clic();
}

void ImageAgenda::mouseMoveEvent(QMouseEvent *evenement)
{
    // Kept here: the picture below (a tab under a tab) must not hear it too.
    evenement->accept();
    emit survol();
}

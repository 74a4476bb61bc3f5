/*
 * Draws one help page from its list of lines. imprime stores the lines and asks for a repaint.
 * paintEvent sets line i at i times hauteurLigne from the top, in bold and underline according to
 * its style, and skips empty lines and lines outside the repainted area. A line wider than the
 * width set by fixeLargeurUtile is squeezed horizontally to fit.
 */
#include "help/ui/pageaide.h"
#include "help/ui/lienetiquette.h"
#include "platform/ui/affichage.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {
constexpr quint32 FondPage = 0x00F4FCFF;
constexpr int HauteurLigneTwips = 240;
} // namespace

PageAide::PageAide(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Affichage::couleur(FondPage));
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setFont(policeAide(9.75));
}

void PageAide::imprime(const QList<PagesAide::Ligne> &lignes)
{
    m_lignes = lignes;
    update();
}

int PageAide::hauteurLigne() const
{
    QFont gras = font();
    gras.setBold(true);
    // The tallest of 16 px and the regular and bold font heights, so that bold lines do not
    // overlap. frmAides places the contact links with this same value.
    return std::max({Affichage::pixels(HauteurLigneTwips), QFontMetrics(font()).height(), QFontMetrics(gras).height()});
}

void PageAide::fixeLargeurUtile(int largeur)
{
    m_largeurUtile = largeur;
    update();
}

void PageAide::paintEvent(QPaintEvent *evenement)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    const int h = hauteurLigne();
    for (qsizetype i = 0; i < m_lignes.size(); ++i) {
        const PagesAide::Ligne &l = m_lignes[i];
        const QRect r(0, int(i) * h, width(), h);
        if (l.texte.isEmpty() || !r.intersects(evenement->rect()))
            continue;
        QFont f = font();
        f.setBold(l.style == PagesAide::Style::GrasSouligne);
        // GrasSouligne is bold and underlined; any other style except Normal is underlined only.
        f.setUnderline(l.style != PagesAide::Style::Normal);
        p.setFont(f);
        // The pages were written for a narrower font than the one standing in for it.
        const int utile = m_largeurUtile >= 0 ? m_largeurUtile : width();
        const int largeur = QFontMetrics(f).horizontalAdvance(l.texte);
        if (largeur <= utile) {
            p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, l.texte);
            continue;
        }
        p.save();
        p.translate(r.topLeft());
        // The whole text is drawn at its own width, then shrunk. With utile 339 and largeur 400,
        // the x scale is 0.8475.
        p.scale(qreal(utile) / largeur, 1.0);
        p.drawText(QRect(0, 0, largeur, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, l.texte);
        p.restore();
    }
}

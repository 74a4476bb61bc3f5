#include "reports/ui/graphiquehistogramme.h"
#include "platform/ui/affichage.h"

#include <QLabel>
#include <QPainter>

namespace {

constexpr double Tpp = Affichage::TwipsParPixel;

struct Texte {
    int x, y, largeur, hauteur;
    const char *texte;
    Qt::Alignment alignement;
};
// Mark labels and axis titles, white boxes.
const Texte TextesFixes[] = {
    {460, 5415, 255, 255, "0", Qt::AlignRight},
    {2440, 5480, 255, 255, "5", Qt::AlignLeft},
    {3500, 5480, 255, 255, "8", Qt::AlignLeft},
    {4150, 5480, 255, 255, "10", Qt::AlignLeft},
    {4840, 5480, 255, 255, "12", Qt::AlignLeft},
    {5880, 5480, 255, 255, "15", Qt::AlignLeft},
    {7680, 5505, 255, 255, "20", Qt::AlignLeft},
    {8040, 5430, 615, 255, " Notes", Qt::AlignLeft},
    {120, 0, 1455, 255, " Nombre d'élèves", Qt::AlignLeft},
};
constexpr int HautsEchelle[5] = {5040, 4080, 2880, 1680, 480};

QRectF pixels(const QRect &r)
{
    return QRectF(r.x() / Tpp, r.y() / Tpp, r.width() / Tpp, r.height() / Tpp);
}

void ligne(QPainter &p, int x1, int y1, int x2, int y2)
{
    p.drawLine(QPointF(x1 / Tpp, y1 / Tpp), QPointF(x2 / Tpp, y2 / Tpp));
}

} // namespace

GraphiqueHistogramme::GraphiqueHistogramme(QWidget *parent)
    : ImageGraphique(QStringLiteral("pctGraphiques"), QStringLiteral("lblHistogramme31"), nullptr, parent)
{
    m_dessin = Bilans::AfficheHistogramme({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                           QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")});
    for (auto &c : m_dessin.comptes)
        c.texte.clear();
}

void GraphiqueHistogramme::dessine(const Bilans::DessinHistogramme &dessin, const QString &titre)
{
    m_dessin = dessin;
    fixeLegende(titre);
    update();
}

void GraphiqueHistogramme::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor encre = palette().color(QPalette::WindowText);

    // The bars lie behind everything else.
    p.setPen(Qt::NoPen);
    for (size_t i = 0; i < 6; ++i) {
        p.setBrush(Affichage::couleur(Bilans::CouleursClasses[i]));
        p.drawRect(pixels(m_dessin.barres[i]));
    }

    QPen trait(encre, 1);
    QPen epais(encre, 2);
    p.setPen(epais);
    ligne(p, 720, 250, 720, 5655);
    ligne(p, 615, 5400, 8130, 5400);
    p.setPen(trait);
    ligne(p, 690, 200, 830, 460);
    ligne(p, 740, 200, 600, 460);
    ligne(p, 8160, 5400, 7920, 5520);
    ligne(p, 8160, 5400, 7920, 5280);
    for (int v = 1; v <= 20; ++v) {
        const int x = v == 1 ? 1070 : v == 2 ? 1420 : 740 + 350 * v;
        ligne(p, x, 5280, x, 5480);
    }
    QPen pointille(encre, 1, Qt::DotLine);
    p.setPen(pointille);
    for (int j = 0; j < 20; ++j) {
        if (j == 4 || j == 9 || j == 14 || j == 19)
            continue;
        const int y = 5160 - 240 * j;
        ligne(p, j == 0 ? 685 : 600, y, 800, y);
    }
    // The grid lines stay visible across the bars: each pixel becomes the inverse of what lies under it.
    p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    QPen grille(Qt::black, 1, Qt::DotLine);
    p.setPen(grille);
    for (int y : {4200, 3000, 1800, 600})
        ligne(p, 685, y, 9040, y);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    auto texte = [&](const QRect &r, const QString &t, Qt::Alignment a, bool fondBlanc) {
        if (fondBlanc)
            p.fillRect(pixels(r), Qt::white);
        p.setPen(encre);
        p.drawText(pixels(r), int(a | Qt::AlignTop), t);
    };
    for (const Texte &t : TextesFixes)
        texte(QRect(t.x, t.y, t.largeur, t.hauteur), QString::fromUtf8(t.texte), t.alignement, true);
    for (size_t j = 0; j < 5; ++j)
        texte(QRect(360, HautsEchelle[j], 255, 255), m_dessin.echelle[j], Qt::AlignRight, true);

    QFont gras = font();
    gras.setBold(true);
    p.setFont(gras);
    const QFontMetrics m(gras);
    for (const auto &c : m_dessin.comptes) {
        const int largeur = int((m.horizontalAdvance(c.texte) + 2) * Tpp);
        texte(QRect(c.gauche, c.haut, largeur, 195), c.texte, Qt::AlignHCenter, false);
    }
}

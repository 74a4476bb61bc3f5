#include "printing/ui/rendu.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace Impression {
namespace {
// Page units to device pixels; `px` device pixels for one of the page's printer pixels.
struct Repere {
    double ox, oy, sx, sy, gauche, haut, px;
    double x(double u) const { return ox + (u - gauche) * sx; }
    double y(double u) const { return oy + (u - haut) * sy; }
    QPointF p(double ux, double uy) const { return {x(ux), y(uy)}; }
    // A pen or dot size on the device, never thinner than one of its pixels.
    double largeur(int pixels) const { return qMax(1.0, qMax(1, pixels) * px); }
};

Repere repere(const QPainter &peintre, const Page &page, const QRectF &zone)
{
    const QPaintDevice *d = peintre.device();
    const double dpiX = d ? d->logicalDpiX() : 96, dpiY = d ? d->logicalDpiY() : 96;
    Repere r{zone.left(), zone.top(), 1, 1, page.gauche, page.haut, 1};
    if (page.unites == Unites::Twips) {
        r.sx = dpiX / 1440.0;
        r.sy = dpiY / 1440.0;
    } else {
        // The far edge lands on the last pixel, so that a frame drawn along it still shows.
        r.sx = page.largeur > 0 ? (zone.width() - 1) / page.largeur : 1;
        r.sy = page.hauteur > 0 ? (zone.height() - 1) / page.hauteur : 1;
    }
    if (page.resolutionPixels > 0)
        r.px = dpiX / page.resolutionPixels;
    return r;
}

QPen stylo(const Repere &r, Couleur c, int epaisseur)
{
    QPen p(couleur(c));
    p.setWidth(int(std::lround(r.largeur(epaisseur))));
    p.setCosmetic(true);
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

void prepareFormes(QPainter &peintre, const Repere &r, std::optional<Couleur> contour, std::optional<Couleur> fond,
                   int epaisseur)
{
    peintre.setPen(contour ? stylo(r, *contour, epaisseur) : QPen(Qt::NoPen));
    peintre.setBrush(fond ? QBrush(couleur(*fond)) : QBrush(Qt::NoBrush));
}

void dessineTexte(QPainter &peintre, const Repere &r, const Texte &t)
{
    const QFont f = police(t.police);
    peintre.setFont(f);
    peintre.setPen(couleur(t.couleur));
    // The anchor is the text's top-left corner; the font keeps its point size.
    const QFontMetricsF m(peintre.font(), peintre.device());
    peintre.drawText(QPointF(r.x(t.x), r.y(t.y) + m.ascent()), t.texte);
}

// A round dot `epaisseur` printer pixels across, centred on its place.
void dessinePoint(QPainter &peintre, const Repere &r, const Point &p)
{
    const double w = r.largeur(p.epaisseur);
    const QPointF c = r.p(p.x, p.y);
    if (w <= 2.5) {
        const int n = int(std::lround(w));
        peintre.fillRect(QRectF(std::floor(c.x() - (n - 1) / 2.0), std::floor(c.y() - (n - 1) / 2.0), n, n),
                         couleur(p.couleur));
        return;
    }
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(couleur(p.couleur));
    peintre.drawEllipse(c, w / 2.0, w / 2.0);
}

// A stencil is known by where its dots fall, relative to its corner, and by its dot and colour:
// two grids alike in these give the same image, without comparing images pixel by pixel.
struct Pochoir {
    QList<int> xs, ys;
    int entier = 1;
    QRgb couleur = 0;
    QImage image;
    bool memes(const Pochoir &autre) const
    {
        return entier == autre.entier && couleur == autre.couleur && xs == autre.xs && ys == autre.ys;
    }
};

// Stencils already drawn on the page: a grid whose dots fall on the same pixels as an earlier
// one's is drawn from the same image, which a PDF then holds once and calls again.
using Pochoirs = QList<Pochoir>;

// A grid of dots one printer pixel wide, set through one stencil image of whole device pixels: on
// every device the same dots at the same places, so that a band keeps its share of ink. A dot
// smaller than a pixel is a pixel as light as the ink it stands for, so that a screen shows a
// light grey band and not dark stripes. Paper (a PDF, a printer) gets the image too: PDF viewers
// widen any stroke or shape thinner than a screen pixel to a whole pixel, which made the bands
// several times darker on screen than on paper, while they scale an image down to its share of ink.
// Qt's PDF output writes the stencil as its colour (all black) under a one-bit mask; kept lossless,
// that colour deflates to next to nothing, where as a JPEG it weighed some 28 KB a band.
void dessineGrille(QPainter &peintre, const Repere &r, const GrillePoints &g, Pochoirs &pochoirs)
{
    const int nx = g.colonnes(), ny = g.lignes();
    if (nx <= 0 || ny <= 0)
        return;
    const double cote = r.px; // one printer pixel on the device
    Pochoir p;
    p.entier = qMax(1, int(std::lround(cote)));
    p.couleur = couleur(g.couleur).rgba();
    p.xs.resize(nx);
    p.ys.resize(ny);
    for (int i = 0; i < nx; ++i)
        p.xs[i] = int(std::floor(r.x(g.x0 + i * g.pas)));
    for (int j = 0; j < ny; ++j)
        p.ys[j] = int(std::floor(r.y(g.y0 + j * g.pas)));
    const int gx = qMin(p.xs.first(), p.xs.last()), dx = qMax(p.xs.first(), p.xs.last()) + p.entier - 1;
    const int gy = qMin(p.ys.first(), p.ys.last()), dy = qMax(p.ys.first(), p.ys.last()) + p.entier - 1;
    for (int &x : p.xs)
        x -= gx;
    for (int &y : p.ys)
        y -= gy;
    const auto deja = std::find_if(pochoirs.cbegin(), pochoirs.cend(), [&](const Pochoir &q) { return q.memes(p); });
    if (deja != pochoirs.cend()) {
        p.image = deja->image;
    } else {
        p.image = QImage(dx - gx + 1, dy - gy + 1, QImage::Format_MonoLSB);
        p.image.setColorTable({qRgba(0, 0, 0, 0), p.couleur});
        p.image.fill(0);
        for (int y : std::as_const(p.ys))
            for (int ly = y; ly < y + p.entier; ++ly) {
                uchar *ligne = p.image.scanLine(ly);
                for (int x : std::as_const(p.xs))
                    for (int lx = x; lx < x + p.entier; ++lx)
                        ligne[lx >> 3] |= uchar(1u << (lx & 7));
            }
        pochoirs.append(p);
    }
    peintre.save();
    if (cote < 1)
        peintre.setOpacity(peintre.opacity() * cote * cote);
    peintre.setRenderHint(QPainter::LosslessImageRendering, true);
    peintre.drawImage(QPoint(gx, gy), p.image);
    peintre.restore();
}

QRectF rectangleCercle(const Repere &r, double cx, double cy, double rayon, double aspect)
{
    const double rx = rayon * r.sx;
    const double ry = rx * aspect;
    const QPointF c = r.p(cx, cy);
    return QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
}

constexpr double DegresParRadian = 180.0 / 3.14159265358979323846;
} // namespace

QColor couleur(Couleur c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QFont policeParDefaut()
{
    static const QFont f = [] {
        for (const char *nom : {"Arial", "Liberation Sans"})
            if (QFontDatabase::hasFamily(QString::fromLatin1(nom)))
                return QFont(QString::fromLatin1(nom));
        return QFont();
    }();
    return f;
}

QFont police(const Police &p)
{
    QFont f = p.famille.isEmpty() ? policeParDefaut() : QFont(p.famille);
    f.setPointSizeF(p.taille > 0 ? p.taille : 1);
    f.setBold(p.gras);
    f.setItalic(p.italique);
    f.setUnderline(p.souligne);
    // The layouts measure texts with the face's own widths: no hinting to widen them on a picture.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void dessinePage(QPainter &peintre, const Page &page, const QRectF &zone)
{
    const Repere r = repere(peintre, page, zone);
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing, false);
    peintre.setRenderHint(QPainter::TextAntialiasing, true);
    Pochoirs pochoirs;
    for (const Element &e : page.elements) {
        if (const auto *t = std::get_if<Texte>(&e)) {
            dessineTexte(peintre, r, *t);
        } else if (const auto *l = std::get_if<Ligne>(&e)) {
            peintre.setPen(stylo(r, l->couleur, l->epaisseur));
            peintre.drawLine(r.p(l->x1, l->y1), r.p(l->x2, l->y2));
        } else if (const auto *p = std::get_if<Point>(&e)) {
            dessinePoint(peintre, r, *p);
        } else if (const auto *g = std::get_if<GrillePoints>(&e)) {
            dessineGrille(peintre, r, *g, pochoirs);
        } else if (const auto *re = std::get_if<Rectangle>(&e)) {
            prepareFormes(peintre, r, re->contour, re->remplissage, re->epaisseur);
            peintre.drawRect(QRectF(r.p(re->x1, re->y1), r.p(re->x2, re->y2)).normalized());
        } else if (const auto *c = std::get_if<Cercle>(&e)) {
            peintre.setRenderHint(QPainter::Antialiasing, true);
            prepareFormes(peintre, r, c->contour, c->remplissage, c->epaisseur);
            peintre.drawEllipse(rectangleCercle(r, c->cx, c->cy, c->rayon, c->aspect));
            peintre.setRenderHint(QPainter::Antialiasing, false);
        } else if (const auto *s = std::get_if<Secteur>(&e)) {
            peintre.setRenderHint(QPainter::Antialiasing, true);
            prepareFormes(peintre, r, s->contour, s->remplissage, s->epaisseur);
            const QRectF cadre = rectangleCercle(r, s->cx, s->cy, s->rayon, s->aspect);
            QPainterPath chemin(cadre.center());
            chemin.arcTo(cadre, s->debut * DegresParRadian, (s->fin - s->debut) * DegresParRadian);
            chemin.closeSubpath();
            peintre.drawPath(chemin);
            peintre.setRenderHint(QPainter::Antialiasing, false);
        }
    }
    peintre.restore();
}

void dessinePage(QPainter &peintre, const Page &page)
{
    const QPaintDevice *d = peintre.device();
    dessinePage(peintre, page, QRectF(0, 0, d ? d->width() : 0, d ? d->height() : 0));
}

namespace {
QPageLayout::Orientation orientationQt(Orientation o)
{
    return o == Orientation::Paysage ? QPageLayout::Landscape : QPageLayout::Portrait;
}
} // namespace

bool dessineDocument(QPagedPaintDevice &appareil, const Document &document)
{
    if (document.pages.isEmpty())
        return true;
    appareil.setPageOrientation(orientationQt(document.pages.first().orientation));
    QPainter peintre;
    if (!peintre.begin(&appareil))
        return false;
    for (qsizetype i = 0; i < document.pages.size(); ++i) {
        const Page &page = document.pages[i];
        if (i > 0) {
            appareil.setPageOrientation(orientationQt(page.orientation));
            if (!appareil.newPage()) {
                peintre.end();
                return false;
            }
        }
        dessinePage(peintre, page);
    }
    return peintre.end();
}

QImage imagePage(const Page &page, double dpi)
{
    constexpr double MmParPouce = 25.4;
    double l = page.zone.largeurMm, h = page.zone.hauteurMm;
    if (page.orientation == Orientation::Paysage)
        std::swap(l, h);
    QImage image(int(std::lround(l / MmParPouce * dpi)), int(std::lround(h / MmParPouce * dpi)), QImage::Format_RGB32);
    const int dpm = int(std::lround(dpi / MmParPouce * 1000));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    QPainter peintre(&image);
    dessinePage(peintre, page);
    peintre.end();
    return image;
}
} // namespace Impression

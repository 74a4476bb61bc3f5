#pragma once
#include "printing/listeaffichage.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>

class QPainter;
class QPagedPaintDevice;

// Draws display lists with QPainter on any device: the default printer, a PDF, an image, a widget.
namespace Impression {

// Draws the page into `zone`, the printable area in device pixels. Echelle units spread over the
// zone with separate x and y factors; Twips follow the device's resolution (15 a pixel on a
// 96 dpi screen). Texts keep their point size; pens and dots keep their size on paper, given in
// printer pixels of the page's resolution (device pixels for a picture of the screen).
void dessinePage(QPainter &peintre, const Page &page, const QRectF &zone);
// The whole device is the printable area.
void dessinePage(QPainter &peintre, const Page &page);

// Every page of the document on a paged device (printer, PDF), each in its own orientation.
// False when the device refuses to start or to add a page.
bool dessineDocument(QPagedPaintDevice &appareil, const Document &document);

// One page alone on a white picture of its printable area (`Page::zone`, turned for landscape) at `dpi`.
QImage imagePage(const Page &page, double dpi = 150);

QColor couleur(Couleur c);
// The printer's default face: an Arial-wide sans serif where one is installed.
QFont policeParDefaut();
QFont police(const Police &p);
} // namespace Impression

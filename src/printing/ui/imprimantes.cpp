#include "printing/ui/imprimantes.h"
#include "printing/ui/rendu.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

using Impression::Document;

Imprimante::Resultat ImprimanteSysteme::imprime(const Document &document)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull() || info.printerName().isEmpty())
        return Resultat::AucuneImprimante;
    QPrinter imprimante(info, QPrinter::HighResolution);
    imprimante.setDocName(document.titre.isEmpty() ? QStringLiteral("Quabrelis") : document.titre);
    imprimante.setFullPage(false);
    if (!imprimante.isValid())
        return Resultat::AucuneImprimante;
    return Impression::dessineDocument(imprimante, document) ? Resultat::Imprime : Resultat::Echec;
}

Imprimante::Resultat ImprimantePdf::imprime(const Document &document)
{
    QPdfWriter pdf(chemin_);
    pdf.setResolution(resolution_);
    pdf.setTitle(document.titre);
    pdf.setCreator(QStringLiteral("Quabrelis"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    return Impression::dessineDocument(pdf, document) ? Resultat::Imprime : Resultat::Echec;
}

QString ImprimanteImage::cheminPage(const QString &chemin, int index)
{
    if (index == 0)
        return chemin;
    const QFileInfo f(chemin);
    const QString suffixe = f.suffix().isEmpty() ? QString() : QLatin1Char('.') + f.suffix();
    const QString base = chemin.left(chemin.size() - suffixe.size());
    return base + QStringLiteral("-%1").arg(index + 1) + suffixe;
}

Imprimante::Resultat ImprimanteImage::imprime(const Document &document)
{
    for (qsizetype i = 0; i < document.pages.size(); ++i)
        if (!Impression::imagePage(document.pages[i], dpi_).save(cheminPage(chemin_, int(i))))
            return Resultat::Echec;
    return Resultat::Imprime;
}

/*
 * Sends a laid-out Document to the default system printer, to a PDF file or to image files. The
 * system path draws through QPrinter, then asks the print system what became of the job it just
 * queued. It does so through the CUPS library loaded at run time, matching the job by title and
 * creation time. etatDuTravail makes that decision from a plain list of jobs, which SuiviCups
 * builds from the library's records. The PDF and image paths report only whether drawing or saving
 * succeeded.
 */
#include "printing/ui/imprimantes.h"
#include "printing/ui/rendu.h"

#include <QFileInfo>
#include <QLibrary>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

using Impression::Document;

Imprimante::Resultat ImprimanteSysteme::imprime(const Document &document)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // A missing default printer, or one without a name, returns before anything is drawn.
    if (info.isNull() || info.printerName().isEmpty())
        return Resultat::AucuneImprimante;
    QPrinter imprimante(info, QPrinter::HighResolution);
    // The document name becomes the job title that SuiviCups later matches against. An empty title
    // falls back to a fixed name.
    imprimante.setDocName(document.titre.isEmpty() ? QStringLiteral("Quabrelis") : document.titre);
    // Keeps the painter's origin at the printable area's corner, where page coordinates start.
    imprimante.setFullPage(false);
    if (!imprimante.isValid())
        return Resultat::AucuneImprimante;
    SuiviCups cups;
    return envoie(imprimante, info.printerName(), document, cups);
}

Impression::ZoneImprimable ImprimanteSysteme::zoneImprimable() const
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull() || info.printerName().isEmpty())
        return {};
    QPrinter imprimante(info, QPrinter::HighResolution);
    imprimante.setFullPage(false);
    // Asked in portrait so the answer describes the upright sheet; landscape pages turn it
    // themselves.
    imprimante.setPageOrientation(QPageLayout::Portrait);
    const QRectF zone = imprimante.pageLayout().paintRect(QPageLayout::Millimeter);
    // An empty printable rectangle falls back to the default zone.
    if (zone.width() <= 0 || zone.height() <= 0)
        return {};
    return {zone.width(), zone.height()};
}

// The print system's answer, once the job has been handed over.
SuiviTravaux::Etat etatDuTravail(const QList<TravailImprime> &travaux, const QString &titre, qint64 depuis,
                                 std::optional<bool> fileAccepte)
{
    const TravailImprime *dernier = nullptr;
    // Among the jobs with this title created at or after depuis, the one with the highest number
    // is taken as the job just sent.
    for (const TravailImprime &t : travaux)
        if (t.titre == titre && t.creation >= depuis && (!dernier || t.numero > dernier->numero))
            dernier = &t;
    if (dernier)
        return dernier->abandonne ? SuiviTravaux::Etat::Refuse : SuiviTravaux::Etat::Accepte;
    // No job: refused when the queue does not take any (or is gone). A queue that takes jobs
    // may simply keep no history of those printed.
    if (!fileAccepte || !*fileAccepte)
        return SuiviTravaux::Etat::Refuse;
    return SuiviTravaux::Etat::Inconnu;
}

namespace {
// The CUPS library's own structures (stable since CUPS 1.1), read through the shared library so
// that the program needs no CUPS headers to build and still runs where CUPS is absent.
struct CupsTravail {
    int id;
    char *dest, *title, *user, *format;
    int state; // ipp_jstate_t
    int size, priority;
    time_t completed_time, creation_time, processing_time;
};
struct CupsOption {
    char *name, *value;
};
struct CupsDestination {
    char *name, *instance;
    int is_default;
    int num_options;
    CupsOption *options;
};
constexpr int CupsTousLesTravaux = -1;             // CUPS_WHICHJOBS_ALL
constexpr int IppTravailAnnule = 7, IppTravailAbandonne = 8; // IPP_JSTATE_CANCELED, IPP_JSTATE_ABORTED

struct BibliothequeCups {
    using GetJobs = int (*)(CupsTravail **, const char *, int, int);
    using FreeJobs = void (*)(int, CupsTravail *);
    using GetNamedDest = CupsDestination *(*)(void *, const char *, const char *);
    using FreeDests = void (*)(int, CupsDestination *);
    using GetOption = const char *(*)(const char *, int, CupsOption *);
    GetJobs getJobs = nullptr;
    FreeJobs freeJobs = nullptr;
    GetNamedDest getNamedDest = nullptr;
    FreeDests freeDests = nullptr;
    GetOption getOption = nullptr;
    bool chargee = false;

    BibliothequeCups()
    {
        // Asks for the library by name with major version 2. If loading fails, every pointer stays
        // null and chargee stays false.
        QLibrary bibliotheque(QStringLiteral("cups"), 2);
        if (!bibliotheque.load())
            return;
        getJobs = reinterpret_cast<GetJobs>(bibliotheque.resolve("cupsGetJobs"));
        freeJobs = reinterpret_cast<FreeJobs>(bibliotheque.resolve("cupsFreeJobs"));
        getNamedDest = reinterpret_cast<GetNamedDest>(bibliotheque.resolve("cupsGetNamedDest"));
        freeDests = reinterpret_cast<FreeDests>(bibliotheque.resolve("cupsFreeDests"));
        getOption = reinterpret_cast<GetOption>(bibliotheque.resolve("cupsGetOption"));
        // All five symbols must resolve; etat calls them without checking each one.
        chargee = getJobs && freeJobs && getNamedDest && freeDests && getOption;
    }
};
} // namespace

SuiviTravaux::Etat SuiviCups::etat(const QString &file, const QString &titre, const QDateTime &depuis)
{
    // Loaded once, on first use, and kept for the rest of the program.
    static const BibliothequeCups cups;
    if (!cups.chargee)
        return Etat::Inconnu;
    const QByteArray nom = file.toUtf8();
    QList<TravailImprime> travaux;
    CupsTravail *liste = nullptr;
    // The 1 asks for the current user's jobs only, in any state.
    const int n = cups.getJobs(&liste, nom.constData(), 1, CupsTousLesTravaux);
    for (int i = 0; i < n; ++i)
        travaux.append({QString::fromUtf8(liste[i].title), liste[i].id, qint64(liste[i].creation_time),
                        liste[i].state == IppTravailAnnule || liste[i].state == IppTravailAbandonne});
    // Released once every title has been copied into a QString.
    if (liste)
        cups.freeJobs(n, liste);
    std::optional<bool> accepte;
    if (CupsDestination *d = cups.getNamedDest(nullptr, nom.constData(), nullptr)) {
        const char *v = cups.getOption("printer-is-accepting-jobs", d->num_options, d->options);
        // A missing option counts as accepting; only the exact value "false" counts as refusing.
        accepte = !v || qstrcmp(v, "false") != 0;
        cups.freeDests(1, d);
    }
    // The scheduler stamps jobs in whole seconds.
    return etatDuTravail(travaux, titre, depuis.toSecsSinceEpoch() - 1, accepte);
}

Imprimante::Resultat ImprimanteSysteme::envoie(QPrinter &imprimante, const QString &file, const Document &document,
                                               SuiviTravaux &suivi)
{
    // Taken before drawing, so the job's creation time cannot fall before depuis.
    const QDateTime depuis = QDateTime::currentDateTimeUtc();
    // A drawing failure or a printer in error state fails without asking the print system.
    if (!Impression::dessineDocument(imprimante, document) || imprimante.printerState() == QPrinter::Error)
        return Resultat::Echec;
    // Only a refusal fails. Inconnu counts as printed because a queue may keep no history.
    return suivi.etat(file, imprimante.docName(), depuis) == SuiviTravaux::Etat::Refuse ? Resultat::Echec
                                                                                      : Resultat::Imprime;
}


Imprimante::Resultat ImprimantePdf::imprime(const Document &document)
{
    QPdfWriter pdf(chemin_);
    // The writer's resolution sets the device pixels that pen widths are scaled to.
    pdf.setResolution(resolution_);
    pdf.setTitle(document.titre);
    pdf.setCreator(QStringLiteral("Quabrelis"));
    // Always A4 with 5 mm margins, whatever the pages' zone.
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    return Impression::dessineDocument(pdf, document) ? Resultat::Imprime : Resultat::Echec;
}

QString ImprimanteImage::cheminPage(const QString &chemin, int index)
{
    // The first page keeps the given path. Later pages get -N before the suffix, counting from 1,
    // so "out.png" at index 2 gives "out-3.png".
    if (index == 0)
        return chemin;
    const QFileInfo f(chemin);
    // Without a suffix the number goes at the end: "out" at index 1 gives "out-2".
    const QString suffixe = f.suffix().isEmpty() ? QString() : QLatin1Char('.') + f.suffix();
    const QString base = chemin.left(chemin.size() - suffixe.size());
    return base + QStringLiteral("-%1").arg(index + 1) + suffixe;
}

Imprimante::Resultat ImprimanteImage::imprime(const Document &document)
{
    // Stops at the first page that fails to save, and earlier pages stay written. A document with
    // no pages writes nothing and returns Imprime.
    for (qsizetype i = 0; i < document.pages.size(); ++i)
        if (!Impression::imagePage(document.pages[i], dpi_).save(cheminPage(chemin_, int(i))))
            return Resultat::Echec;
    return Resultat::Imprime;
}

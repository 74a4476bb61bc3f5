#pragma once
#include "printing/imprimante.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class QPrinter;

// What the print system did with a job handed to one of its queues. The program asks CUPS; the
// tests script the answer.
class SuiviTravaux
{
public:
    enum class Etat {
        Accepte, // the job is queued, printing or printed
        Refuse,  // no such job and the queue refuses jobs, or the job was aborted or cancelled
        Inconnu, // nothing to tell: the print counts as done
    };
    virtual ~SuiviTravaux() = default;
    // The job titled `titre` sent to `file` at `depuis` or later.
    virtual Etat etat(const QString &file, const QString &titre, const QDateTime &depuis) = 0;
};

// One job as a queue lists it.
struct TravailImprime {
    QString titre;
    int numero = 0;
    qint64 creation = 0; // seconds since the epoch
    bool abandonne = false; // aborted or cancelled
};
// The newest job of that title since `depuis` decides; without one, a queue that refuses jobs
// (or is gone) means the job was refused.
SuiviTravaux::Etat etatDuTravail(const QList<TravailImprime> &travaux, const QString &titre, qint64 depuis,
                                 std::optional<bool> fileAccepte);

// Asks the CUPS scheduler, through the CUPS library when the system has it.
class SuiviCups : public SuiviTravaux
{
public:
    Etat etat(const QString &file, const QString &titre, const QDateTime &depuis) override;
};

// The default printer, straight away and without a dialog. A job the print system does not take
// (a queue that refuses jobs, a job aborted or cancelled at once) is a failed print.
class ImprimanteSysteme : public Imprimante
{
public:
    Resultat imprime(const Impression::Document &document) override;
    // That of the default printer's default paper; A4 less 10 mm without a printer.
    Impression::ZoneImprimable zoneImprimable() const override;
    // Draws the job on a printer set up for the queue `file`, then asks `suivi` what became of it.
    static Resultat envoie(QPrinter &imprimante, const QString &file, const Impression::Document &document,
                           SuiviTravaux &suivi);
};

// A PDF file of A4 pages with a printer's 5 mm unprintable margins.
class ImprimantePdf : public Imprimante
{
public:
    explicit ImprimantePdf(QString chemin, int resolution = 600) : chemin_(std::move(chemin)), resolution_(resolution) {}
    Resultat imprime(const Impression::Document &document) override;
    Impression::ZoneImprimable zoneImprimable() const override { return {200, 287}; }

private:
    QString chemin_;
    int resolution_;
};

// One PNG per page, of the printable area the page was laid out for: `chemin` for the first, with "-2", "-3"... before the extension for the next.
class ImprimanteImage : public Imprimante
{
public:
    explicit ImprimanteImage(QString chemin, double dpi = 150) : chemin_(std::move(chemin)), dpi_(dpi) {}
    Resultat imprime(const Impression::Document &document) override;
    static QString cheminPage(const QString &chemin, int index);

private:
    QString chemin_;
    double dpi_;
};

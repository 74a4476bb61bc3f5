#pragma once
#include "printing/imprimante.h"

#include <QString>

// The default printer, straight away and without a dialog.
class ImprimanteSysteme : public Imprimante
{
public:
    Resultat imprime(const Impression::Document &document) override;
};

// A PDF file of A4 pages with a printer's 5 mm unprintable margins.
class ImprimantePdf : public Imprimante
{
public:
    explicit ImprimantePdf(QString chemin, int resolution = 600) : chemin_(std::move(chemin)), resolution_(resolution) {}
    Resultat imprime(const Impression::Document &document) override;

private:
    QString chemin_;
    int resolution_;
};

// One PNG per page: `chemin` for the first, with "-2", "-3"... before the extension for the next.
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

#pragma once
#include "platform/dialogues.h"

#include <functional>

class QWidget;

// The real boxes, with the program's texts, titles, icons and buttons.
class DialoguesQt : public Dialogues
{
public:
    explicit DialoguesQt(QWidget *parent = nullptr) : m_parent(parent) {}
    void fixeParent(QWidget *parent) { m_parent = parent; }
    // The not-graded prompt is a window of the program's own, given by whoever owns it.
    using DemandePasNote = std::function<std::optional<QString>()>;
    void fixeDemandePasNote(DemandePasNote demande) { m_pasNote = std::move(demande); }

    int message(const QString &texte, int boutons, int icone, const QString &titre) override;
    QString saisie(const QString &invite, const QString &titre, const QString &defaut) override;
    QString ouvrirFichier(const OptionsFichier &options) override;
    QString enregistrerFichier(const OptionsFichier &options) override;
    std::optional<QString> elevePasNote() override;
    void bip() override;
    void pointeurOccupe(bool occupe) override;

private:
    QWidget *m_parent;
    DemandePasNote m_pasNote;
    bool m_occupe = false;
};

#pragma once
#include "help/pagesaide.h"

#include <QWidget>

// One page of the help window: its lines, printed from its top left corner one under the other.
class PageAide : public QWidget
{
    Q_OBJECT
public:
    explicit PageAide(QWidget *parent = nullptr);

    void imprime(const QList<PagesAide::Ligne> &lignes);
    const QList<PagesAide::Ligne> &lignes() const { return m_lignes; }
    // The height of one printed line, in pixels.
    int hauteurLigne() const;
    // The width the lines may take, from the left edge: the window's scroll bar covers the rest.
    // A line wider than that is drawn a little narrower, whole.
    void fixeLargeurUtile(int largeur);

protected:
    void paintEvent(QPaintEvent *evenement) override;

private:
    QList<PagesAide::Ligne> m_lignes;
    int m_largeurUtile = -1;
};

#pragma once
#include <QFont>
#include <QLabel>

// A link of the help windows: blue, underlined, the hand pointer, and a click.
class LienEtiquette : public QLabel
{
    Q_OBJECT
public:
    explicit LienEtiquette(const QString &texte, qreal points, QWidget *parent = nullptr);
    // The hand pointer while the label acts as a link, the default one otherwise.
    void fixeLien(bool lien);

signals:
    void clique();

protected:
    void mouseReleaseEvent(QMouseEvent *evenement) override;
};

// The help windows' font: "MS Sans Serif" (or its stand-in) at a size in points.
QFont policeAide(qreal points, bool gras = false, bool italique = false, bool souligne = false);

#pragma once
#include "addressbook/pageagenda.h"

#include <QWidget>

// A picture of the address book: a background colour and the drawings it keeps (persistent
// drawing); it tells its window of presses, clicks and the pointer passing over it.
class ImageAgenda : public QWidget
{
    Q_OBJECT
public:
    explicit ImageAgenda(QWidget *parent = nullptr);

    quint32 fond() const { return m_fond; }
    // A new background erases the drawings, as it always has.
    void fixeFond(quint32 bbggrr);
    const modAgenda::Traces &traces() const { return m_traces; }
    void efface();
    void dessine(const modAgenda::Traces &traces);

signals:
    void appui(Qt::MouseButton bouton);
    void clic();
    void survol();

protected:
    void paintEvent(QPaintEvent *evenement) override;
    void mousePressEvent(QMouseEvent *evenement) override;
    void mouseReleaseEvent(QMouseEvent *evenement) override;
    void mouseMoveEvent(QMouseEvent *evenement) override;

private:
    quint32 m_fond = 0xFFFFFF;
    modAgenda::Traces m_traces;
};

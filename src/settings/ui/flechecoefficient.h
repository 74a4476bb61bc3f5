#pragma once
#include <QWidget>

// An arrow picture of the coefficient dialog: a raised button drawn with four lines, pressed while
// the mouse button is down; a click steps to the previous (0) or next (1) assignment.
class FlecheCoefficient : public QWidget
{
    Q_OBJECT
public:
    FlecheCoefficient(int sens, QWidget *parent);
    bool enfoncee() const { return m_enfoncee; }

signals:
    void clique(int sens);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    int m_sens;
    bool m_enfoncee = false;
};

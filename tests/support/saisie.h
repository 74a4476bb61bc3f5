#pragma once
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <QWheelEvent>

// What a teacher does to a box that the QTest helpers do not: a paste, a key of a layout that has
// the character, a turn of the wheel over a widget.

inline void colle(QWidget *boite, const QString &texte)
{
    boite->setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->setText(texte);
    QTest::keySequence(boite, QKeySequence::Paste);
}

// A key that types one character, as a keyboard layout that has it sends it.
inline void tape(QWidget *boite, const QString &caractere)
{
    QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, caractere);
    QApplication::sendEvent(boite, &appui);
    QKeyEvent relache(QEvent::KeyRelease, 0, Qt::NoModifier, caractere);
    QApplication::sendEvent(boite, &relache);
}

inline void molette(QWidget *sur, int crans)
{
    const QPointF centre = QRectF(sur->rect()).center();
    QWheelEvent e(centre, sur->mapToGlobal(centre), QPoint(), QPoint(0, 120 * crans), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(sur, &e);
}

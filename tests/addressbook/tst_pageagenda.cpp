#include "addressbook/pageagenda.h"
#include "addressbook/villes.h"

#include <QTest>

using namespace modAgenda;

class TestPageAgenda : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ChargeVilles(); }
};

QTEST_GUILESS_MAIN(TestPageAgenda)
#include "tst_pageagenda.moc"

#include <QTest>
class TestFrmIdentite : public QObject
{
    Q_OBJECT
};
QTEST_MAIN(TestFrmIdentite)
#include "tst_frmidentite.moc"

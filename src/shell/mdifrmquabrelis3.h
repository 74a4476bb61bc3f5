#pragma once
#include <QMainWindow>

// The main window: it carries the menus, the toolbar and the open class's sheet.
class mdifrmQuabrelis3 : public QMainWindow
{
    Q_OBJECT
public:
    explicit mdifrmQuabrelis3(QWidget *parent = nullptr);
};

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow venster;
    venster.setWindowTitle("Torl:");
    venster.resize(1024, 768);
    venster.show();
    return app.exec();
}

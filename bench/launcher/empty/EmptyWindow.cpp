// The reference for the time to start: an empty main window, in the colour that the benchmark looks for.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QMainWindow window;
    window.setPalette(QPalette(Qt::blue));
    window.showMaximized();
    return QApplication::exec();
}

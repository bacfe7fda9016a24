// The least that a Qt program can be: one button, or with an argument an empty full screen.
#include <QApplication>
#include <QPushButton>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QWidget window;
    window.resize(630, 480);
    if (argc > 1) {
        window.setGeometry(0, 0, 1920, 1080);
        window.showFullScreen();
    } else {
        (new QPushButton("Start", &window))->show();
        window.move(645, 300);
        window.show();
    }
    return QApplication::exec();
}

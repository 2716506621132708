// The least that a Qt program can do to show something: the reference for the app's launch.

#include <QApplication>
#include <QWidget>

int main(int argumentCount, char** arguments)
{
    constexpr QSize size{1080, 2340};

    // The same savings as the app makes, so that they do not count in its favour.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication::setDesktopSettingsAware(false);

    const QApplication application(argumentCount, arguments);
    QWidget window;
    window.resize(size);
    window.show();
    window.activateWindow();
    return QApplication::exec();
}

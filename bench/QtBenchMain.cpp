// Runs Google Benchmark inside a Qt application object, for the benchmarks that need an event
// loop; the GUI form shows the app's views offscreen in the app's style.

#include "MainApplication.h"
#include "RunBenchmarks.h"

#ifdef VENTARO_GUI_MAIN
#include <QQuickStyle>
#endif

int main(int argc, char** argv) {
    ventaro::chooseOffscreenPlatformUnlessSet();
    ventaro::MainApplication application(argc, argv);
#ifdef VENTARO_GUI_MAIN
    QQuickStyle::setStyle(QStringLiteral("Material"));
#endif
    return runBenchmarks(argc, argv);
}

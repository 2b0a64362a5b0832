// Runs Google Benchmark inside a Qt application object, for the benchmarks that need an event
// loop; the GUI form shows the app's views offscreen in the app's style.

#include <benchmark/benchmark.h>

#ifdef VENTARO_GUI_BENCH_MAIN
#include <QGuiApplication>
#include <QQuickStyle>
using BenchApplication = QGuiApplication;
#else
#include <QCoreApplication>
using BenchApplication = QCoreApplication;
#endif

int main(int argc, char** argv) {
#ifdef VENTARO_GUI_BENCH_MAIN
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
#else
    BenchApplication application(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

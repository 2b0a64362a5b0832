// The ship game: one game step with its flow, and the field drawn offscreen frame after frame
// while the game moves on (three steps between two frames, as 50 readings a second meet a 60 Hz
// display). Goals: a frame well under 16.7 ms, so the drawing never limits the display; a step
// far below the 20 ms between two readings.
#include <cmath>

#include <benchmark/benchmark.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

#include "VentaroSessions/VexoGameController.h"
#include "VentaroUI/VexoGameCanvas.h"

Q_IMPORT_QML_PLUGIN(VentaroUIPlugin)

namespace {

using namespace ventaro;

// A breath in and out every two seconds.
double flowAt(std::int64_t step) { return 0.8 * std::sin(static_cast<double>(step) * 0.157); }

// A game some way into its second level, with rocks and orbs on the field.
VexoGame playedGame() {
    VexoGame game(VexoGameController::gameConfig(), 42);
    for (std::int64_t i = 0; i < 700 && !game.isOver(); ++i) game.step(flowAt(i), std::abs(flowAt(i)) * 20);
    return game;
}

void gameStep(benchmark::State& state) {
    VexoGame game = playedGame();
    std::int64_t i = 0;
    for (auto _ : state) {
        if (game.isOver()) game = playedGame();
        game.step(flowAt(i), std::abs(flowAt(i)) * 20);
        ++i;
        benchmark::DoNotOptimize(game.playerY());
    }
}
BENCHMARK(gameStep);

void fieldGeometry(benchmark::State& state) {
    const VexoGame game = playedGame();
    for (auto _ : state) benchmark::DoNotOptimize(VexoGameCanvas::make(game, 800).rockPaths().size());
}
BENCHMARK(fieldGeometry);

// Frames of an 800 by 400 field rendered and read back; items per second are frames per second.
void drawnFrames(benchmark::State& state) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Ventaro.UI\nWindow { id: w; width: 800; height: 400; visible: true\n"
                      "  property vexoGameCanvas canvas\n"
                      "  VexoGameCanvas { anchors.fill: parent; canvas: w.canvas } }",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    if (window == nullptr) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    VexoGame game = playedGame();
    std::int64_t i = 0;
    for (auto _ : state) {
        for (int s = 0; s < 3; ++s, ++i) game.step(flowAt(i), std::abs(flowAt(i)) * 20);
        if (game.isOver()) game = playedGame();
        window->setProperty("canvas", QVariant::fromValue(VexoGameCanvas::make(game, 800)));
        benchmark::DoNotOptimize(window->grabWindow().constBits());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(drawnFrames)->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Converts one scene of the ship game into canvas geometry: every position and size in field units
 * is multiplied by a single scale. The plain shapes are computed once in make, and the path
 * methods turn them into polygons when asked. Nothing is remembered between scenes: star drift and
 * flame flicker follow from the step count, the hit colour and the ring from the scene's events.
 */
#include "VentaroUI/VexoGameCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "VentaroUI/Outline.h"

namespace ventaro {
namespace {

constexpr int starPoints = 8;   // a star is a dot of a few pixels
constexpr int orbPoints = 24;

bool has(const VexoGameCanvas::Scene& scene, VexoGame::Event event) {
    return std::find(scene.events.begin(), scene.events.end(), event) != scene.events.end();
}

// Three layers drifting left at 0.5, 1 and 1.5 units per step, wrapping around the field.
std::vector<VexoGameCanvas::Star> starsOf(const VexoGameCanvas::Scene& scene, double k) {
    const double fieldWidth = scene.config.width;
    std::vector<VexoGameCanvas::Star> stars;
    stars.reserve(VexoGameCanvas::starCount);
    for (std::int64_t i = 0; i < VexoGameCanvas::starCount; ++i) {
        // Layer and opacity depend on the index modulo 3, and starLayers groups the stars by the
        // same rule. Both must change together, along with starOpacities.
        const double layer = static_cast<double>(i % 3);
        const double speed = 0.5 + 0.5 * layer;
        // On a field 800 wide, star 1 starts at 97 and moves 1 unit a step; after 100 steps it is
        // at -3, which wraps to 797.
        const double x0 = static_cast<double>(97 * i % 800) - speed * static_cast<double>(scene.steps);
        // fmod keeps the sign of its first argument, hence the correction below; with a width of 0
        // it would give NaN.
        double t = fieldWidth > 0 ? std::fmod(x0, fieldWidth) : 0;
        if (t < 0) t += fieldWidth;
        stars.push_back({QRectF(k * t, k * static_cast<double>(53 * i % 400), 2 * k, 2 * k), 0.3 + 0.2 * layer});
    }
    return stars;
}

}  // namespace

VexoGameCanvas::Scene VexoGameCanvas::Scene::of(const VexoGame& game) {
    return {game.config(), game.playerY(), game.steps(), game.entities(), game.events()};
}

VexoGameCanvas VexoGameCanvas::make(const Scene& scene, double width) {
    const VexoGame::Config& config = scene.config;
    VexoGameCanvas canvas;
    // An unusable width gives scale 0, which shrinks the shapes to points at the origin but still
    // leaves the spoken text complete.
    canvas.scale = std::isfinite(width) && width > 0 && config.width > 0 ? width / config.width : 0;
    const double k = canvas.scale;
    canvas.stars = starsOf(scene, k);

    for (const VexoGame::Entity& e : scene.entities) {
        if (e.kind == VexoGame::Kind::powerUp) {
            const QRectF bounds(k * (e.x - e.size), k * (e.y - e.size), 2 * k * e.size, 2 * k * e.size);
            const QPointF c = bounds.center();
            // Each arm reaches a quarter of the bounds to either side of the centre, so the plus
            // spans half the orb.
            const double w = bounds.width() / 4;
            const double h = bounds.height() / 4;
            canvas.orbs.push_back({bounds, QLineF(c.x() - w, c.y(), c.x() + w, c.y()),
                                   QLineF(c.x(), c.y() - h, c.x(), c.y() + h)});
        } else {
            // The x and y of a rock are its centre, and its size is half its height, while its
            // width is the full width.
            canvas.rocks.emplace_back(k * (e.x - e.width / 2), k * (e.y - e.size), k * e.width, 2 * k * e.size);
        }
    }

    const double px = k * config.playerX;
    const double py = k * scene.playerY;
    const double r = k * config.playerRadius;
    // The flame's tip cycles through 1.4, 1.7 and 2 radii behind the ship, one length per step.
    const double flicker = 1.4 + 0.3 * static_cast<double>(scene.steps % 3);
    canvas.flame = QPolygonF({{px - 0.8 * r, py - 0.4 * r}, {px - r * flicker, py}, {px - 0.8 * r, py + 0.4 * r}});
    // The nose points right and the third point cuts a notch into the tail; the first point is
    // repeated to close the outline.
    canvas.hull = QPolygonF({{px + 1.2 * r, py}, {px - r, py - 0.9 * r}, {px - 0.6 * r, py}, {px - r, py + 0.9 * r},
                             {px + 1.2 * r, py}});
    canvas.hullRole = has(scene, VexoGame::Event::hit) ? QStringLiteral("red") : QStringLiteral("cyan");
    canvas.showsRing = has(scene, VexoGame::Event::powerUp);
    canvas.ring = QRectF(px - 2 * r, py - 2 * r, 4 * r, 4 * r);
    canvas.spokenValue = QString::fromStdString(spokenValueOf(scene));
    return canvas;
}

std::string VexoGameCanvas::spokenValueOf(const Scene& scene) {
    const VexoGame::Config& config = scene.config;
    // Field y grows downwards, so a small share means high up: at y 100 of 400 the share is 0.25,
    // spoken as "high". Exactly 0.35 or 0.65 still counts as the middle.
    const double share = scene.playerY / config.height;
    const char* position = share < 0.35 ? "high" : share > 0.65 ? "low" : "in the middle";
    std::int64_t rocks = 0;
    std::int64_t orbs = 0;
    for (const VexoGame::Entity& e : scene.entities) {
        // What is level with the ship or behind it is still drawn but no longer announced as
        // ahead.
        if (e.x <= config.playerX) continue;
        // The conditional yields the counter itself, not a copy, so the increment lands in rocks
        // or orbs.
        ++(e.kind == VexoGame::Kind::obstacle ? rocks : orbs);
    }
    return fmt::format("Ship {}, {} {} and {} {} ahead{}", position, rocks, rocks == 1 ? "rock" : "rocks", orbs,
                       orbs == 1 ? "orb" : "orbs", has(scene, VexoGame::Event::hit) ? ", hit" : "");
}

QVariantList VexoGameCanvas::starLayers() const {
    std::array<QList<QPolygonF>, 3> layers;
    for (std::size_t i = 0; i < stars.size(); ++i) layers[i % 3] << Outline::ellipse(stars[i].bounds, starPoints);
    return {QVariant::fromValue(layers[0]), QVariant::fromValue(layers[1]), QVariant::fromValue(layers[2])};
}

QList<QPolygonF> VexoGameCanvas::rockPaths() const {
    QList<QPolygonF> paths;
    // The corner radius is in field units while the rocks are already in pixels, so only the
    // radius is scaled here.
    for (const QRectF& rock : rocks) paths << Outline::roundedRect(rock, rockRadius * scale);
    return paths;
}

QList<QPolygonF> VexoGameCanvas::orbPaths() const {
    QList<QPolygonF> paths;
    for (const Orb& orb : orbs) paths << Outline::ellipse(orb.bounds, orbPoints);
    return paths;
}

QList<QPolygonF> VexoGameCanvas::orbMarks() const {
    QList<QPolygonF> marks;
    for (const Orb& orb : orbs) {
        // Each orb adds two open lines of two points, across and then down, so the list is twice
        // as long as orbs.
        marks << QPolygonF({orb.across.p1(), orb.across.p2()});
        marks << QPolygonF({orb.down.p1(), orb.down.p2()});
    }
    return marks;
}

}  // namespace ventaro

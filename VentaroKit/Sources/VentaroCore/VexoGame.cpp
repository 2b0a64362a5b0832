#include "VentaroCore/VexoGame.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ventaro {
namespace {

constexpr double deadZone = 2;  // around the middle, where a ship without flow stays put
constexpr double orbSize = 12;
constexpr double orbWidth = 24;
constexpr double orbMargin = 40;  // from the top and the bottom
constexpr double orbEntry = 20;   // beyond the right edge
constexpr double rockEntry = 40;  // beyond the right edge
constexpr double narrowestRock = 40;
constexpr double widestRock = 80;
constexpr std::int64_t shortestInterval = 10;
constexpr std::uint64_t intervalSpread = 11;  // 0 to 10 steps on top of the interval
constexpr std::uint64_t kindChoices = 6;      // one orb in six
constexpr std::uint64_t rockPlacements = 3;   // top, bottom, anywhere between

VexoGame::Config bounded(VexoGame::Config config) {
    config.stepsPerLevel = std::max<std::int64_t>(config.stepsPerLevel, 1);
    // Written so that a height that is not a number is raised too.
    if (!(config.height >= VexoGame::minimumHeight)) config.height = VexoGame::minimumHeight;
    return config;
}

}  // namespace

VexoGame::VexoGame(Config config, std::uint64_t seed)
    : config_(bounded(config)),
      playerY_(config_.height / 2),
      rng_(seed),
      untilSpawn_(config_.spawnInterval) {}

void VexoGame::step(double flow, double power) {
    if (isOver_) return;
    events_.clear();
    ++steps_;
    movePlayer(flow, power);
    moveEntities();
    spawnIfDue();
    ++score_;
    if (health_ <= 0) {
        health_ = 0;
        isOver_ = true;
    }
}

double VexoGame::clampedY(double y) const {
    // Not std::clamp: a radius over half the height must not be undefined behaviour.
    return std::min(std::max(y, config_.playerRadius), config_.height - config_.playerRadius);
}

void VexoGame::movePlayer(double flow, double power) {
    double y = playerY_;
    if (flow != 0) {
        const double d = std::min(config_.maxStep, std::fabs(power) * config_.powerGain);
        if (flow > 0) y = playerY_ - d;  // breathing in lifts the ship
        if (flow < 0) y = playerY_ + d;
    } else {
        const double middle = config_.height / 2;
        if (playerY_ > middle + deadZone)
            y = std::max(middle, playerY_ - config_.drift);
        else if (playerY_ < middle - deadZone)
            y = std::min(middle, playerY_ + config_.drift);
    }
    playerY_ = clampedY(y);
}

void VexoGame::moveEntities() {
    const double dx = speed() * config_.scroll;
    std::vector<Entity> survivors;
    survivors.reserve(entities_.size());
    for (Entity entity : entities_) {
        entity.x -= dx;
        if (entity.x + entity.width < 0) continue;  // it has left the field
        if (!collides(entity)) {
            survivors.push_back(entity);
            continue;
        }
        switch (entity.kind) {
            case Kind::obstacle:
                health_ -= config_.obstacleDamage;
                ++hits_;
                events_.push_back(Event::hit);
                playerY_ = clampedY(playerY_ < entity.y ? playerY_ - config_.knockback
                                                        : playerY_ + config_.knockback);
                break;
            case Kind::powerUp:
                health_ = std::min(health_ + config_.powerUpHealth, 100.0);
                ++powerUps_;
                events_.push_back(Event::powerUp);
                break;
        }
    }
    entities_ = std::move(survivors);
}

// Reads the ship where it is now, so a knockback earlier in the step counts.
bool VexoGame::collides(const Entity& entity) const {
    const double r = config_.playerRadius;
    switch (entity.kind) {
        case Kind::obstacle: {
            const double cx =
                std::min(std::max(config_.playerX, entity.x - entity.width / 2), entity.x + entity.width / 2);
            const double cy = std::min(std::max(playerY_, entity.y - entity.size), entity.y + entity.size);
            const double dx = config_.playerX - cx;
            const double dy = playerY_ - cy;
            return dx * dx + dy * dy < r * r;  // touching is no hit
        }
        case Kind::powerUp: {
            const double dx = entity.x - config_.playerX;
            const double dy = entity.y - playerY_;
            return std::sqrt(dx * dx + dy * dy) < entity.size + r;
        }
    }
    return false;
}

// The order of the draws fixes a game's sequence for its seed: interval, kind, then for an orb
// its y; for a rock its size, placement, y (only when placed between) and width.
void VexoGame::spawnIfDue() {
    if (--untilSpawn_ > 0) return;
    const std::int64_t levelIndex = steps_ / config_.stepsPerLevel;
    untilSpawn_ = std::max(config_.spawnInterval - 3 * levelIndex, shortestInterval) +
                  static_cast<std::int64_t>(rng_.nextBelow(intervalSpread));

    const double height = config_.height;
    if (rng_.nextBelow(kindChoices) == 0) {
        const double y = rng_.nextInClosedRange(orbMargin, height - orbMargin);
        insert(Kind::powerUp, config_.width + orbEntry, y, orbSize, orbWidth);
        return;
    }
    const double size = rng_.nextInClosedRange(VexoGame::smallestRock, height * VexoGame::largestRockShare);
    double y = 0;
    switch (rng_.nextBelow(rockPlacements)) {
        case 0:
            y = size;  // touching the top
            break;
        case 1:
            y = height - size;  // touching the bottom
            break;
        default:
            y = rng_.nextInClosedRange(size, height - size);
            break;
    }
    const double width = rng_.nextInClosedRange(narrowestRock, widestRock);
    insert(Kind::obstacle, config_.width + rockEntry, y, size, width);
}

void VexoGame::insert(Kind kind, double x, double y, double size, double width) {
    entities_.push_back({++nextID_, kind, x, y, size, width});
}

}  // namespace ventaro

#pragma once

// The breath-steered ship game: the ship keeps its x while the field scrolls from right to left;
// breathing in lifts it, breathing out lowers it, and without flow it drifts back to the middle.
// Rocks cost health and knock the ship back, orbs restore health; the game speeds up and spawns
// more often level by level and is over when health reaches zero. It takes 20 steps a second.
// All randomness comes from the game's own seeded generator, so a game is fully determined by its
// seed and its samples.
//
// Coordinates in field units, origin top left, y growing downward.

#include <cstdint>
#include <vector>

#include "VentaroCore/SeededRandom.h"

namespace ventaro {

class VexoGame {
public:
    struct Config {
        double width = 800;
        double height = 400;
        double playerX = 120;      // the ship's fixed centre
        double playerRadius = 16;  // of the ship's collision circle
        double powerGain = 0.6;    // vertical move per unit of breath power
        double maxStep = 14;       // largest vertical move per step
        double drift = 2;          // move per step toward the middle without flow
        double scroll = 4;         // horizontal move of entities per step at speed 1
        double obstacleDamage = 10;
        double powerUpHealth = 10;
        double knockback = 30;
        std::int64_t spawnInterval = 30;  // steps between spawns at level 1, before the random part
        std::int64_t stepsPerLevel = 600;

        friend bool operator==(const Config&, const Config&) = default;
    };

    static constexpr double smallestRock = 30;        // half height
    static constexpr double largestRockShare = 0.22;  // of the field's height, as half height
    // The lowest height whose rock sizes form a range.
    static constexpr double minimumHeight = smallestRock / largestRockShare;

    enum class Kind { obstacle, powerUp };
    enum class Event { hit, powerUp };

    struct Entity {
        std::int64_t id = 0;  // from 1, in spawn order
        Kind kind = Kind::obstacle;
        double x = 0;      // centre; the only field that changes
        double y = 0;      // centre
        double size = 0;   // a rock's half height, an orb's radius
        double width = 0;  // a rock's full width; 24 for an orb

        friend bool operator==(const Entity&, const Entity&) = default;
    };

    // A configuration with less than one step per level or a height below minimumHeight is
    // raised to those bounds, so levels and rock sizes stay defined.
    VexoGame(Config config, std::uint64_t seed);

    // Advances one step with the sample's flow (L/s, positive breathing in) and power; nothing
    // once the game is over.
    void step(double flow, double power);

    const Config& config() const { return config_; }
    double playerY() const { return playerY_; }
    double health() const { return health_; }
    std::int64_t score() const { return score_; }
    std::int64_t steps() const { return steps_; }
    const std::vector<Entity>& entities() const { return entities_; }
    bool isOver() const { return isOver_; }
    // Raised by the latest step.
    const std::vector<Event>& events() const { return events_; }
    std::int64_t hits() const { return hits_; }
    std::int64_t powerUps() const { return powerUps_; }
    const SeededRandom& rng() const { return rng_; }
    std::int64_t nextID() const { return nextID_; }
    std::int64_t untilSpawn() const { return untilSpawn_; }

    std::int64_t level() const { return steps_ / config_.stepsPerLevel + 1; }
    double speed() const { return 1 + 0.25 * static_cast<double>(level() - 1); }
    double seconds() const { return static_cast<double>(steps_) / 20; }  // 20 steps a second

    friend bool operator==(const VexoGame&, const VexoGame&) = default;

private:
    void movePlayer(double flow, double power);
    void moveEntities();
    void spawnIfDue();
    bool collides(const Entity& entity) const;
    void insert(Kind kind, double x, double y, double size, double width);
    double clampedY(double y) const;

    Config config_;
    double playerY_;
    double health_ = 100;
    std::int64_t score_ = 0;
    std::int64_t steps_ = 0;
    std::vector<Entity> entities_;
    bool isOver_ = false;
    std::vector<Event> events_;
    std::int64_t hits_ = 0;
    std::int64_t powerUps_ = 0;
    SeededRandom rng_;
    std::int64_t nextID_ = 0;
    std::int64_t untilSpawn_;
};

}  // namespace ventaro

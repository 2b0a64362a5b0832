#pragma once

// The ship game's field, in the canvas's own pixels: the drifting stars, the rocks and orbs and
// the ship, scaled by the canvas width over the field width on both axes, so the field keeps its
// proportions. The plain geometry is what tests check; the paths are what the QML shapes draw.

#include <cstdint>
#include <string>
#include <vector>

#include <QLineF>
#include <QList>
#include <QObject>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "VentaroCore/VexoGame.h"

namespace ventaro {

struct VexoGameCanvas {
    Q_GADGET
    QML_VALUE_TYPE(vexoGameCanvas)
    Q_PROPERTY(double scale MEMBER scale)
    // Three lists of star outlines, dimmest layer first, each with its opacity in starOpacities.
    Q_PROPERTY(QVariantList starLayers READ starLayers)
    Q_PROPERTY(QList<double> starOpacities READ starOpacities CONSTANT)
    Q_PROPERTY(QList<QPolygonF> rockPaths READ rockPaths)
    Q_PROPERTY(QList<QPolygonF> orbPaths READ orbPaths)
    Q_PROPERTY(QList<QPolygonF> orbMarks READ orbMarks)
    Q_PROPERTY(QPolygonF flame MEMBER flame)
    Q_PROPERTY(QPolygonF hull MEMBER hull)
    Q_PROPERTY(QString hullRole MEMBER hullRole)
    Q_PROPERTY(bool showsRing MEMBER showsRing)
    Q_PROPERTY(QRectF ring MEMBER ring)
    Q_PROPERTY(double rockLineWidth READ rockLineWidth)
    Q_PROPERTY(double markLineWidth READ markLineWidth)
    Q_PROPERTY(QString spokenValue MEMBER spokenValue)
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)

public:
    // What the field shows of a game.
    struct Scene {
        VexoGame::Config config;
        double playerY = 0;
        std::int64_t steps = 0;
        std::vector<VexoGame::Entity> entities;
        std::vector<VexoGame::Event> events;  // of the last step

        static Scene of(const VexoGame& game);
    };
    struct Star {
        QRectF bounds;  // of the circle
        double opacity = 0;

        friend bool operator==(const Star&, const Star&) = default;
    };
    struct Orb {
        QRectF bounds;  // of the green circle
        QLineF across;  // the plus on it
        QLineF down;

        friend bool operator==(const Orb&, const Orb&) = default;
    };

    static constexpr int starCount = 40;
    static constexpr double rockRadius = 10;  // corner, in field units

    double scale = 1;  // pixels per field unit
    std::vector<Star> stars;
    std::vector<QRectF> rocks;  // in list order
    std::vector<Orb> orbs;      // in list order
    QPolygonF flame;
    QPolygonF hull;
    QString hullRole = QStringLiteral("cyan");  // red on a hit
    bool showsRing = false;  // on a power-up
    QRectF ring;
    QString spokenValue;

    static QString accessibleName() { return QStringLiteral("Game field"); }
    static QList<double> starOpacities() { return {0.3, 0.5, 0.7}; }
    double rockLineWidth() const { return 3 * scale; }
    double markLineWidth() const { return 2.5 * scale; }

    // The scene as drawn on a canvas the width wide (its height follows the field's proportions).
    static VexoGameCanvas make(const Scene& scene, double width);
    static VexoGameCanvas make(const VexoGame& game, double width) { return make(Scene::of(game), width); }
    // What a screen reader says of the scene.
    static std::string spokenValueOf(const Scene& scene);

    QVariantList starLayers() const;
    QList<QPolygonF> rockPaths() const;
    QList<QPolygonF> orbPaths() const;
    QList<QPolygonF> orbMarks() const;

    friend bool operator==(const VexoGameCanvas&, const VexoGameCanvas&) = default;
};

}  // namespace ventaro

#pragma once

// The pressure-tracking game's screen: the setup (what the line is scaled to, from the newest lung
// test, read again after every save; the best score; the dials; Start), the head-up display and
// field while the game runs, and the game-over score with the time on the line in total and per
// level. The best score is raised once per game over: a short game scores against the time played.

#include <memory>
#include <optional>

#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/Games/GameScreenModel.h"
#include "VentaroSessions/TrackingGameController.h"
#include "VentaroUI/TrackingCanvas.h"

namespace ventaro {

class TrackingGameScreenModel : public GameControllerModel<TrackingGameController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString introduction READ introduction CONSTANT)
    Q_PROPERTY(QString strengthsText READ strengthsText NOTIFY strengthsChanged)
    Q_PROPERTY(bool usesDefaultStrength READ usesDefaultStrength NOTIFY strengthsChanged)
    Q_PROPERTY(QString levelText READ levelText NOTIFY frameChanged)
    Q_PROPERTY(QString timeLeftText READ timeLeftText NOTIFY frameChanged)
    Q_PROPERTY(QString timeLeftSpoken READ timeLeftSpoken NOTIFY frameChanged)
    Q_PROPERTY(bool isInBand READ isInBand NOTIFY frameChanged)
    Q_PROPERTY(QString scoreText READ scoreText NOTIFY frameChanged)
    Q_PROPERTY(QString scoreSpoken READ scoreSpoken NOTIFY frameChanged)
    Q_PROPERTY(ventaro::TrackingCanvas canvas READ canvas NOTIFY frameChanged)
    Q_PROPERTY(QString finalScoreText READ finalScoreText NOTIFY frameChanged)
    Q_PROPERTY(QString finalScoreSpoken READ finalScoreSpoken NOTIFY frameChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY frameChanged)
    // Per level: "title", "value" and "spoken".
    Q_PROPERTY(QVariantList levelRows READ levelRows NOTIFY frameChanged)

public:
    static constexpr const char* bestKey = "trackingGameBest";

    // On the app's game services.
    explicit TrackingGameScreenModel(QObject* parent = nullptr);
    explicit TrackingGameScreenModel(GameServices services, QObject* parent = nullptr);
    ~TrackingGameScreenModel() override;

    static QString introduction();
    QString strengthsText() const;
    bool usesDefaultStrength() const { return !strengths_; }
    QVariantList dialBoxes() const override;
    QString levelText() const;
    QString timeLeftText() const;
    QString timeLeftSpoken() const;
    bool isInBand() const { return shown_.isInBand(); }
    QString scoreText() const;
    QString scoreSpoken() const;
    TrackingCanvas canvas() const { return TrackingCanvas::make(shown_, history_, canvasWidth(), canvasHeight()); }
    QString finalScoreText() const;
    QString finalScoreSpoken() const;
    QString totalText() const;
    QVariantList levelRows() const;

signals:
    void strengthsChanged();

protected:
    void makeController() override;
    void takeFrame() override;
    void finish() override { raiseBest(shown_.score()); }

private:
    struct Strengths {
        double inspiratory = 0;  // hPa
        double expiratory = 0;
    };

    void readStrengths();
    double timeLeft() const;

    std::optional<Strengths> strengths_;  // of the newest lung test
    TrackingGame shown_{std::nullopt, std::nullopt};
    TrackingCanvas::History history_;
};

}  // namespace ventaro

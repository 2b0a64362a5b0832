#pragma once

// The ship game's screen: the setup (level picker, dials, best score, Start), the head-up display
// and field while the game runs, and the game-over summary with the new-best notice. The best score
// is raised once per game over; a new best plays the success haptic while haptics are on.

#include <memory>

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/Games/GameScreenModel.h"
#include "VentaroCore/TrainingLevel.h"
#include "VentaroSessions/VexoGameController.h"
#include "VentaroUI/HealthBar.h"
#include "VentaroUI/VexoGameCanvas.h"

namespace ventaro {

class VexoGameScreenModel : public GameControllerModel<VexoGameController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int levelIndex READ levelIndex WRITE setLevelIndex NOTIFY dialChanged)
    Q_PROPERTY(QStringList levelTitles READ levelTitles CONSTANT)
    Q_PROPERTY(ventaro::HealthBar healthBar READ healthBar NOTIFY frameChanged)
    Q_PROPERTY(QString levelText READ levelText NOTIFY frameChanged)
    Q_PROPERTY(QString scoreText READ scoreText NOTIFY frameChanged)
    Q_PROPERTY(ventaro::VexoGameCanvas canvas READ canvas NOTIFY frameChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY frameChanged)
    Q_PROPERTY(QString summarySpoken READ summarySpoken NOTIFY frameChanged)
    Q_PROPERTY(bool isNewBest READ isNewBest NOTIFY isNewBestChanged)

public:
    static constexpr const char* bestKey = "vexoGameBest";

    // On the app's game services.
    explicit VexoGameScreenModel(QObject* parent = nullptr);
    explicit VexoGameScreenModel(GameServices services, QObject* parent = nullptr);
    ~VexoGameScreenModel() override;

    // The setup screen shows: the level starts as the profile's default.
    Q_INVOKABLE void appear();

    int levelIndex() const { return static_cast<int>(level_); }
    void setLevelIndex(int index);
    static QStringList levelTitles();
    TrainingLevel level() const { return level_; }
    QVariantList dialBoxes() const override;
    HealthBar healthBar() const { return HealthBar::make(shown_.health()); }
    QString levelText() const;
    QString scoreText() const;
    VexoGameCanvas canvas() const { return VexoGameCanvas::make(shown_, canvasWidth()); }
    QString summary() const;
    QString summarySpoken() const;
    bool isNewBest() const { return isNewBest_; }

signals:
    void isNewBestChanged();

protected:
    void makeController() override;
    void takeFrame() override { shown_ = controller_->game(); }
    void finish() override;

private:
    TrainingLevel level_ = TrainingLevel::beginner;
    VexoGame shown_;
    bool isNewBest_ = false;
};

}  // namespace ventaro

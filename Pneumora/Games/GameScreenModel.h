#pragma once

// What the two game screens share: the Start button that waits for a streaming trainer, the game
// presented full-screen while its controller exists, the play frame's rules (the upright hint
// while running, keeping the display awake, stopping when it leaves, closing when the controller
// falls back to idle), "Play again" and "Done", the best score in the standard settings, and the
// drawing that takes the game's state once per display frame. Main thread only.

#include <memory>
#include <string>
#include <utility>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/App/KeepAwakeModifier.h"
#include "Pneumora/Games/GameServices.h"
#include "VentaroSessions/GamePhase.h"
#include "VentaroUI/SaveFailureText.h"

namespace ventaro {

class GameScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made for each game screen.")
    // "idle" without a game, else the controller's "zeroing", "running" or "finished".
    Q_PROPERTY(QString phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(bool presented READ presented NOTIFY phaseChanged)
    Q_PROPERTY(bool canPlay READ canPlay NOTIFY canPlayChanged)
    Q_PROPERTY(QString startFooter READ startFooter NOTIFY canPlayChanged)  // empty while streaming
    Q_PROPERTY(int best READ best NOTIFY bestChanged)
    // Why the last game's new best could not be stored; empty after any other game over.
    Q_PROPERTY(ventaro::SaveFailureText* bestFailure READ bestFailure CONSTANT)
    Q_PROPERTY(QVariantList dialBoxes READ dialBoxes NOTIFY dialChanged)
    // The canvas's size, from the play view.
    Q_PROPERTY(double canvasWidth READ canvasWidth WRITE setCanvasWidth NOTIFY frameChanged)
    Q_PROPERTY(double canvasHeight READ canvasHeight WRITE setCanvasHeight NOTIFY frameChanged)

public:
    GameScreenModel(GameServices services, std::string bestKey, QObject* parent = nullptr);
    ~GameScreenModel() override;

    // Starts a game on a new controller and presents it; nothing while the trainer does not stream.
    Q_INVOKABLE void start();
    // "End game" and the zeroing note's Cancel.
    Q_INVOKABLE void stop();
    // A new game on the same controller, while the trainer streams.
    Q_INVOKABLE void playAgain();
    // Ends the presentation; the controller is stopped and let go.
    Q_INVOKABLE void done();
    // The play frame shows and leaves.
    Q_INVOKABLE void frameAppeared();
    Q_INVOKABLE void frameDisappeared();
    // Once per display frame: takes the game's newest state for drawing, if it changed.
    Q_INVOKABLE void sampleFrame();
    // The hint to turn the phone sideways: upright while a game runs.
    Q_INVOKABLE bool showsTurnHint(double width, double height) const;

    QString phase() const;
    GamePhase gamePhase() const;
    bool presented() const { return presented_; }
    bool canPlay() const { return services_.device.isStreaming(); }
    QString startFooter() const;
    int best() const;
    SaveFailureText* bestFailure() { return &bestFailure_; }
    virtual QVariantList dialBoxes() const = 0;
    double canvasWidth() const { return canvasWidth_; }
    double canvasHeight() const { return canvasHeight_; }
    void setCanvasWidth(double width);
    void setCanvasHeight(double height);
    const KeepAwakeModifier& keepAwake() const { return keepAwake_; }

signals:
    void phaseChanged();
    void canPlayChanged();
    void bestChanged();
    void dialChanged();
    void frameChanged();

protected:
    // The game's own controller: made and wired (its phase to controllerPhaseChanged, its game to
    // controllerGameChanged) but not started; let go; and its calls.
    virtual void makeController() = 0;
    virtual void releaseController() = 0;
    virtual bool hasController() const = 0;
    virtual GamePhase controllerPhase() const = 0;
    virtual void startController() = 0;
    virtual void stopController() = 0;
    // Copies what the canvas and the display show of the game.
    virtual void takeFrame() = 0;
    // Once, on the change into finished.
    virtual void finish() = 0;

    void controllerPhaseChanged();
    void controllerGameChanged() { stale_ = true; }
    // Raises the stored best to the score; whether it rose.
    bool raiseBest(std::int64_t score);

    GameServices services_;

private:
    void setPresented(bool presented);

    std::string bestKey_;
    SaveFailureText bestFailure_;
    KeepAwakeModifier keepAwake_;
    bool presented_ = false;
    GamePhase shownPhase_ = GamePhase::idle;
    bool stale_ = true;
    double canvasWidth_ = 0;
    double canvasHeight_ = 0;
};

// The parts of a game's model that only pass on to its controller, which the game makes with its
// own arguments.
template <class Controller>
class GameControllerModel : public GameScreenModel {
public:
    using GameScreenModel::GameScreenModel;

    const Controller* controller() const { return controller_.get(); }

protected:
    void adopt(std::unique_ptr<Controller> controller) {
        controller_ = std::move(controller);
        connect(controller_.get(), &Controller::phaseChanged, this, [this] { controllerPhaseChanged(); });
        connect(controller_.get(), &Controller::gameChanged, this, [this] { controllerGameChanged(); });
    }
    void releaseController() override {
        // It may be the sender of the phase change that let it go.
        controller_->disconnect(this);
        controller_.release()->deleteLater();
    }
    bool hasController() const override { return controller_ != nullptr; }
    GamePhase controllerPhase() const override { return controller_->phase(); }
    void startController() override { controller_->start(); }
    void stopController() override { controller_->stop(); }

    std::unique_ptr<Controller> controller_;
};

}  // namespace ventaro

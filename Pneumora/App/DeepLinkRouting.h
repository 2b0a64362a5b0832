#pragma once

// Turns links into router requests: URLs the app is asked to open, and links left in the pending
// slot. A link that cannot be honoured (unknown exercise or category, a start while a training
// request exists, text that is no link) is dropped without a word and not kept for later.

#include <string_view>

#include <QObject>

#include "Pneumora/App/AppRouter.h"
#include "Pneumora/App/LinkTargets.h"
#include "Pneumora/App/PendingLink.h"

namespace ventaro {

class DeepLinkRouting : public QObject {
    Q_OBJECT

public:
    DeepLinkRouting(AppRouter& router, LinkTargets targets, PendingLink& pending, QObject* parent = nullptr);

    // The window has appeared: routes the pending link, and from now on every link put there.
    void appear();
    // A URL the app is asked to open; text that is no link is ignored.
    void openURL(std::string_view text);
    void open(const VentaroLink& link);

private:
    void openPending();
    void start(const VentaroLink::Start& link);

    AppRouter& router_;
    LinkTargets targets_;
    PendingLink& pending_;
    bool appeared_ = false;
};

}  // namespace ventaro

#include "Pneumora/App/DeepLinkRouting.h"

#include <algorithm>

namespace ventaro {

DeepLinkRouting::DeepLinkRouting(AppRouter& router, LinkTargets targets, PendingLink& pending, QObject* parent)
    : QObject(parent), router_(router), targets_(std::move(targets)), pending_(pending) {}

void DeepLinkRouting::appear() {
    if (appeared_) return;
    appeared_ = true;
    openPending();
    connect(&pending_, &PendingLink::linkChanged, this, &DeepLinkRouting::openPending);
}

void DeepLinkRouting::openURL(std::string_view text) {
    if (const auto link = VentaroLink::parse(text)) open(*link);
}

void DeepLinkRouting::openPending() {
    const std::optional<VentaroLink> link = pending_.link();
    if (!link) return;
    // Emptied first, so the change this makes finds nothing to route.
    pending_.setLink(std::nullopt);
    open(*link);
}

void DeepLinkRouting::open(const VentaroLink& link) {
    if (const auto* start = std::get_if<VentaroLink::Start>(&link.destination)) {
        this->start(*start);
    } else if (const auto* category = std::get_if<VentaroLink::Category>(&link.destination)) {
        if (targets_.isCategory(category->id)) router_.open(category->id);
    } else if (std::holds_alternative<VentaroLink::Today>(link.destination)) {
        router_.setTab(AppTab::today);
    }
    // The session link only brings the app to the front, which opening it has done.
}

void DeepLinkRouting::start(const VentaroLink::Start& link) {
    // A session being set up or running is never replaced by a link.
    if (router_.training()) return;
    auto exercise = targets_.exercise(link.exercise);
    if (!exercise) return;
    const std::vector<PlanItem> planned = targets_.todaysItems(link.category);
    const auto item = std::find_if(planned.begin(), planned.end(),
                                   [&](const PlanItem& candidate) { return candidate.exerciseID == link.exercise; });
    router_.setTraining(TrainingStart::make(std::move(*exercise),
                                            item == planned.end() ? std::nullopt : std::optional(*item)));
}

}  // namespace ventaro

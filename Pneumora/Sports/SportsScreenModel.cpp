/*
 * Joins the program list to the profile and turns the router's category request into the opened
 * page id. The router's signal and a direct call both end in takeRequest, which empties the
 * request before opening.
 */
#include "Pneumora/Sports/SportsScreenModel.h"

namespace ventaro {

SportsScreenModel::SportsScreenModel(QObject* parent) : QObject(parent), categories_(new SportsListModel(this)) {}

void SportsScreenModel::setRouter(AppRouter* router) {
    if (router_ == router) return;
    if (router_) disconnect(router_, nullptr, this, nullptr);
    router_ = router;
    // Connecting does not serve a request that already waits; that takes a call to takeRequest.
    if (router) connect(router, &AppRouter::categoryChanged, this, &SportsScreenModel::takeRequest);
    emit routerChanged();
}

QObject* SportsScreenModel::profile() const { return profile_.data(); }

void SportsScreenModel::setProfile(QObject* profile) {
    auto* store = qobject_cast<ProfileStore*>(profile);
    if (profile_ == store) return;
    profile_ = store;
    categories_->setProfile(store);
    emit profileChanged();
}

void SportsScreenModel::setOpened(const QString& id) {
    if (opened_ == id) return;
    opened_ = id;
    emit openedChanged();
}

void SportsScreenModel::takeRequest() {
    AppRouter* router = router_.data();
    if (router == nullptr || !router->category()) return;
    // Copied because clearing the router's category ends the value it refers to.
    const std::string id = *router->category();
    router->setCategory(std::nullopt);
    setOpened(QString::fromStdString(id));
}

void SportsScreenModel::togglePin(const QString& id) {
    ProfileStore* profile = profile_.data();
    if (profile == nullptr) return;
    pinFailure_.takeWrite(*profile, [&] { profile->togglePin(id.toStdString()); });
    // Recorded whether or not the write succeeded, so the category belongs to the same attempt as
    // the failure text.
    if (pinFailureCategory_ == id) return;
    pinFailureCategory_ = id;
    emit pinFailureCategoryChanged();
}

}  // namespace ventaro

#pragma once

// Every built-in program as the Sports tab lists it: the sport group first, then well-being, each
// in the catalog's name order, with each row's subtitle and pin state. The pin roles follow the
// profile's pinned list. Main thread only.

#include <string>
#include <vector>

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "VentaroCore/SportCategory.h"
#include "VentaroStorage/ProfileStore.h"

namespace ventaro {

class SportsListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Sports screen.")

public:
    // "group" is the section's title; "pinLabel" and "pinIcon" name what the pin does (its label
    // and the glyph showing its state); "swipeIcon" is the glyph of the swipe and menu action.
    enum Role {
        idRole = Qt::UserRole + 1,
        nameRole,
        iconRole,
        subtitleRole,
        groupRole,
        pinnedRole,
        pinLabelRole,
        pinIconRole,
        swipeIconRole
    };

    explicit SportsListModel(QObject* parent = nullptr);

    // A row's second line: the focus names joined by " · ", "Classic program" for a single classic
    // focus, else a blank.
    static std::string subtitle(const SportCategory& category);

    void setProfile(ProfileStore* profile);
    const std::vector<SportCategory>& categories() const { return categories_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void pinsChanged();

    std::vector<SportCategory> categories_;
    QPointer<ProfileStore> profile_;
};

}  // namespace ventaro

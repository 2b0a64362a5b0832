#pragma once

// The expected-values grid as QML draws it. The expected values follow the clock, so the user's
// age moves on without any change to the stored profile.

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "VentaroPlatform/Clock.h"
#include "VentaroUI/ExpectedValues.h"

namespace ventaro {

class ExpectedValuesGridModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made for a measured lung test.")
    // Maps with "label", "measured", "expected", and their spoken forms "measuredSpoken" and
    // "expectedSpoken".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    ExpectedValuesGridModel(MeasuredLungValues measured, UserProfile profile, const Clock& clock,
                            QObject* parent = nullptr);

    QVariantList rows() const;
    void setProfile(UserProfile profile);

signals:
    void changed();

private:
    MeasuredLungValues measured_;
    UserProfile profile_;
    const Clock& clock_;
};

}  // namespace ventaro

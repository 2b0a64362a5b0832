#pragma once

// The builder's last step: a summary of the exercise being built, and either "Ready to save." or
// everything that still blocks saving, the last failed save's message after the draft's issues.
// Main thread only.

#include <QString>
#include <QStringList>
#include <QVariantList>

#include "Pneumora/Builder/DraftEditor.h"

namespace ventaro {

class BuilderReviewModel : public DraftEditor {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString saveError READ saveError WRITE setSaveError NOTIFY changed)  // empty: none
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)  // maps with "label" and "value"
    Q_PROPERTY(QStringList problems READ problems NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)

public:
    explicit BuilderReviewModel(QObject* parent = nullptr);

    QString saveError() const { return saveError_; }
    void setSaveError(const QString& error);
    QVariantList rows() const;
    QStringList problems() const;
    bool ready() const { return problems().isEmpty(); }

private:
    QString saveError_;
};

}  // namespace ventaro

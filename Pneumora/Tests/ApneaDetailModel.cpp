/*
 * Prepares one stored apnea test for its detail screen. The constructor takes the traces and
 * phases out of the record once, works out the figures of the first hold and builds the timeline,
 * so traces set on the record later do not show here. The summary reads the record itself, while
 * the sections, the lag switch and the oxygen shift rest on that one hold. Sharing writes the same
 * traces as a table, and deleting either asks the screen to close or leaves a message.
 */
#include "Pneumora/Tests/ApneaDetailModel.h"

#include <algorithm>
#include <cmath>

#include <QVariantMap>

#include "Pneumora/App/HistoryWrites.h"
#include "Pneumora/Tests/ApneaText.h"
#include "VentaroCore/NumberFormat.h"
#include "VentaroCore/SessionCSV.h"
#include "VentaroUI/CSVExportName.h"
#include "VentaroUI/HeartRateText.h"

namespace ventaro {
namespace {

QVariantMap row(const char* label, const std::string& value) {
    return {{QStringLiteral("label"), QString::fromUtf8(label)}, {QStringLiteral("value"), QString::fromStdString(value)}};
}

QVariantMap section(const char* title, const QVariantList& rows) {
    return {{QStringLiteral("title"), QString::fromUtf8(title)}, {QStringLiteral("rows"), rows}};
}

// One decimal and a percent sign, so 1.4 gives "1.4%"; NaN and infinity become a dash instead of a
// number.
std::string perfusion(double value) {
    return std::isfinite(value) ? numberFormat::fixed(value, 1) + "%" : "–";
}

}  // namespace

// The record must not be null. The trace initialisers read record_, not the parameter, which has
// been moved from by then; this works because record_ is declared before them. The hold's figures
// need a heart-rate trace, so oxygen alone gives a timeline but leaves hold_ empty.
ApneaDetailModel::ApneaDetailModel(std::shared_ptr<ApneaRecord> record, bool isBest, ModelContext& context,
                                   FileSharing* sharing, QObject* parent)
    : QObject(parent), record_(std::move(record)), isBest_(isBest), context_(context), sharing_(sharing),
      heartRate_(record_->heartRate()), oxygen_(record_->oxygen()), perfusion_(record_->perfusion()),
      phases_(record_->phases()) {
    if (heartRate_) {
        const auto all = HeartRateInsights::holds(*heartRate_, oxygen_, perfusion_, phases_);
        if (!all.empty()) hold_ = all.front();
    }
    // Perfusion alone does not count as vitals, so timeline_ stays null then. The timeline is a
    // child of this object and goes with it.
    if (hasVitals())
        timeline_ = new VitalsTimelineModel({.heartRate = heartRate_,
                                             .oxygen = oxygen_,
                                             .perfusion = perfusion_,
                                             .phases = phases_,
                                             .contraction = record_->firstContraction()},
                                            this);
}

// At most one element; the list form is what OxygenLagToggle and oxygenLag take.
std::vector<HeartRateInsights::Hold> ApneaDetailModel::holds() const {
    return hold_ ? std::vector{*hold_} : std::vector<HeartRateInsights::Hold>{};
}

QVariantList ApneaDetailModel::summary() const {
    const ApneaRecord& record = *record_;
    QVariantList rows{row("Date", ApneaText::dayAndTime(record.date())),
                      row("Hold", ApneaText::duration(record.duration()) + (isBest_ ? " · personal best" : "")),
                      row("Breathe-up", record.breatheUp() > 0 ? ApneaText::duration(record.breatheUp()) : "None")};
    // The contraction row is appended last, so the three rows before it keep their places with or
    // without it.
    if (const auto contraction = record.firstContraction())
        rows.append(row("First contraction", ApneaText::duration(*contraction)));
    return rows;
}

OxygenLagToggle ApneaDetailModel::lagToggle() const { return OxygenLagToggle::make(holds()); }

void ApneaDetailModel::setShiftsOxygen(bool shifts) {
    if (shiftsOxygen_ == shifts) return;
    shiftsOxygen_ = shifts;
    // Switching off sets the shift back to 0, and so does a hold for which no lag is found.
    if (timeline_) timeline_->setOxygenShift(shifts ? HeartRateInsights::oxygenLag(holds()).value_or(0) : 0);
    emit shiftsOxygenChanged();
}

QVariantList ApneaDetailModel::sections() const {
    QVariantList sections;
    // hold_ is set only when there is a heart-rate trace, which is what lets the baseline call
    // below dereference heartRate_. Each section is left out as a whole when its lowest value is
    // missing, so a section's index depends on the ones before it.
    if (!hold_) return sections;
    const HeartRateInsights::Hold& hold = *hold_;
    if (hold.lowest) {
        QVariantList rows;
        if (hold.atStart) rows.append(row("At the start of the hold", HeartRateText::bpm(*hold.atStart)));
        rows.append(row("Lowest", HeartRateText::bpm(hold.lowest->value) + " at " +
                                      ApneaText::duration(hold.lowest->time - hold.start)));
        // Start minus lowest, so 72 and 55 give a drop of 17; without a value at the start neither
        // that row nor the drop appears.
        if (hold.atStart) rows.append(row("Drop", HeartRateText::whole(*hold.atStart - hold.lowest->value) + " bpm"));
        if (hold.rebound) rows.append(row("Rebound after the hold", HeartRateText::bpm(hold.rebound->value)));
        if (const auto baseline = HeartRateInsights::baseline(*heartRate_, phases_))
            rows.append(row("During the breathe-up", HeartRateText::bpm(*baseline)));
        sections.append(section("Heart rate", rows));
    }
    if (hold.lowestOxygen) {
        QVariantList rows;
        const VitalSample& low = *hold.lowestOxygen;
        if (hold.oxygenAtStart) rows.append(row("At the start of the hold", HeartRateText::percent(*hold.oxygenAtStart)));
        rows.append(row("Lowest", HeartRateText::percent(low.value) + " at " + HeartRateText::time(low.time)));
        if (hold.oxygenAtStart)
            rows.append(row("Drop", HeartRateText::whole(*hold.oxygenAtStart - low.value) + " points"));
        // A row only for a low that comes after the end of the hold: a low at 80 s with the end at
        // 60 s gives 20 s, a low at exactly 60 s gives no row.
        if (low.time - hold.end > 0)
            rows.append(row("Sensor lag", HeartRateText::whole(low.time - hold.end) + " s after the hold"));
        sections.append(section("Oxygen saturation", rows));
    }
    if (hold.lowestPerfusion) {
        QVariantList rows;
        const VitalSample& low = *hold.lowestPerfusion;
        if (hold.perfusionAtStart) rows.append(row("At the start of the hold", perfusion(*hold.perfusionAtStart)));
        rows.append(row("Lowest during the hold",
                        perfusion(low.value) + " at " + ApneaText::duration(std::max(0.0, low.time))));
        sections.append(section("Perfusion", rows));
    }
    return sections;
}

QString ApneaDetailModel::deleteMessage() const {
    return isBest_ ? QStringLiteral("This is your personal best. Deleting it changes your tables. This cannot be undone.")
                   : QStringLiteral("The test is removed from your history. This cannot be undone.");
}

std::optional<CSVFile> ApneaDetailModel::vitalsCSV() const {
    if (!hasVitals()) return std::nullopt;
    return CSVFile{SessionCSV::vitals(heartRate_, oxygen_, perfusion_, phases_),
                   CSVExportName::fileName("Pneumora apnea test " + CSVExportName::stamp(record_->date()) + " vitals")};
}

void ApneaDetailModel::shareVitals() {
    // sharing_ is a QPointer and turns null when the sharing object is destroyed, so it is read
    // once and tested before use.
    FileSharing* sharing = sharing_;
    if (sharing == nullptr) return;
    if (const auto file = vitalsCSV()) sharing->share(*file);
}

void ApneaDetailModel::deleteRecord() {
    // An empty string means the removal went through. On failure the screen is not asked to close,
    // so the reason can be read there.
    if (const QString failure = HistoryWrites::remove(context_, record_); !failure.isEmpty()) {
        setMessage(failure);
        return;
    }
    emit dismissRequested();
}

void ApneaDetailModel::setMessage(QString message) {
    message_ = std::move(message);
    emit messageChanged();
}

}  // namespace ventaro

/*
 * Turns the trainer's state into the texts, rows and labels of the device screen, and passes the
 * screen's actions back to the trainer. The getters keep no copies: they read device() each time,
 * and the trainer's signals connected in the constructor all lead to the one signal changed. The
 * chart goes its own way: sampleFrame() must be called again and again, moves the newest reading
 * into history_ and emits chartChanged. Labels and actions test the same conditions in separate
 * places, so connectLabel() and connectOrDisconnect(), or probeButtonText() and toggleProbe(),
 * have to be changed together.
 */
#include "Pneumora/Device/DeviceScreenModel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QVariantMap>

#include <fmt/format.h>

#include "Pneumora/Device/DeviceServicesText.h"
#include "Pneumora/Device/ProbeReadout.h"
#include "VentaroCore/DeviceConstants.h"
#include "VentaroCore/PressureFormula.h"
#include "VentaroCore/NumberFormat.h"
#include "VentaroUI/BluetoothOffText.h"
#include "VentaroUI/ChartAxis.h"

namespace ventaro {
namespace {

using Kind = VentaroDevice::Status::Kind;

QString qs(const std::string& text) { return QString::fromStdString(text); }

const QString dash = QStringLiteral("–");

// Only an absent value becomes the dash; a value that is present but empty stays an empty text.
QVariantMap row(const char* title, const std::optional<std::string>& value) {
    return {{QStringLiteral("title"), QString::fromUtf8(title)}, {QStringLiteral("value"), value ? qs(*value) : dash}};
}

// Keeps an absent number absent, so that row() shows the dash for it rather than a 0.
template <class Int>
std::optional<std::string> decimal(const std::optional<Int>& value) {
    if (!value) return std::nullopt;
    return fmt::format("{}", *value);
}

}  // namespace

DeviceScreenModel::DeviceScreenModel(QObject* parent) : DeviceScreenModel(DeviceServices::current(), parent) {}

DeviceScreenModel::DeviceScreenModel(DeviceServices services, QObject* parent)
    : QObject(parent), services_(services) {
    VentaroDevice* trainer = &services_.device;
    // The braces hold pointers of one type, so a signal with other parameters does not compile in
    // this list and needs a connect of its own.
    for (const auto signal : {&VentaroDevice::statusChanged, &VentaroDevice::deviceNameChanged,
                              &VentaroDevice::gattTableChanged, &VentaroDevice::formulaChanged,
                              &VentaroDevice::firmwareChanged, &VentaroDevice::hardwareChanged,
                              &VentaroDevice::serialChanged, &VentaroDevice::batteryRawChanged,
                              &VentaroDevice::calibrationChanged, &VentaroDevice::latestChanged,
                              &VentaroDevice::pressureCorrectionChanged, &VentaroDevice::probeChanged,
                              &VentaroDevice::measuredRateChanged})
        connect(trainer, signal, this, &DeviceScreenModel::changed);
    // The chart starts empty: only readings from now on are taken.
    if (const auto& latest = device().latest()) takenTimestamp_ = latest->timestamp;
}

// Idle, failed or without an adapter it starts a scan; with Bluetooth off but an adapter there it
// does nothing; in every other state, scanning included, it disconnects. The automatic connect is
// paused before the disconnect begins, so that it does not meet the trainer's new status unpaused
// and undo what the user asked for.
void DeviceScreenModel::connectOrDisconnect() {
    const Kind kind = device().status().kind;
    if (kind == Kind::idle || kind == Kind::failed || hasNoAdapter()) {
        services_.autoConnect.setPausedByUser(false);
        device().scan();
    } else if (kind != Kind::bluetoothOff) {
        services_.autoConnect.setPausedByUser(true);
        device().disconnect();
    }
}

// Checks the condition again, so a call that comes when the button should no longer show does
// nothing.
void DeviceScreenModel::remeasureDrift() {
    if (showsRemeasure()) device().remeasureDrift();
}

void DeviceScreenModel::toggleProbe() {
    if (!device().isStreaming()) return;
    if (device().probe()) device().stopProbe();
    else device().startProbe();
}

void DeviceScreenModel::copyServices() const {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(qs(DeviceServicesText::copyText(device().gattTable())));
}

// Takes at most one reading per call, told apart by its timestamp. If two arrive between calls,
// only the later one reaches the chart, and a call without a new one emits nothing. The chart's x
// therefore counts readings taken, not time.
void DeviceScreenModel::sampleFrame() {
    const auto& latest = device().latest();
    if (!latest || latest->timestamp == takenTimestamp_) return;
    takenTimestamp_ = latest->timestamp;
    history_.take(latest->pressure);
    emit chartChanged();
}

QVariantList DeviceScreenModel::chartXLabels() const {
    return ChartAxis::labels(chartX(), 4, [](double value) { return qs(fmt::format("{:.0f}", value)); });
}

QVariantList DeviceScreenModel::chartYLabels() const {
    return ChartAxis::labels(chartY(), 4, [](double value) { return qs(numberFormat::shortest(value)); });
}

// The switch has no default, so a compiler that warns of unhandled enum values points out a new
// kind; until that kind has a case, the empty text after the switch is returned.
QString DeviceScreenModel::statusText() const {
    const VentaroDevice::Status& status = device().status();
    switch (status.kind) {
    case Kind::failed: return qs(status.message);
    case Kind::bluetoothOff: return qs(bluetoothOffText(device().centralState()));
    case Kind::idle: return QStringLiteral("Not connected");
    case Kind::scanning: return QStringLiteral("Looking for your trainer…");
    case Kind::connecting: return QStringLiteral("Connecting…");
    case Kind::connected: return QStringLiteral("Reading device info…");
    case Kind::measuringDrift:
        return QStringLiteral("Measuring sensor drift. Keep the trainer still and do not breathe into it…");
    case Kind::streaming: return QStringLiteral("Streaming");
    }
    return {};
}

// Names what connectOrDisconnect() would do now. The empty text, for Bluetooth off with an adapter
// there, is the one state in which that method does nothing.
QString DeviceScreenModel::connectLabel() const {
    switch (device().status().kind) {
    case Kind::idle:
    case Kind::failed: return QStringLiteral("Connect");
    // Connect looks for an adapter again.
    case Kind::bluetoothOff: return hasNoAdapter() ? QStringLiteral("Connect") : QString();
    default: return QStringLiteral("Disconnect");
    }
}

bool DeviceScreenModel::autoConnect() const {
    return services_.autoConnect.isOn();
}

// The signal goes out whatever came of storing the value, so the switch on screen reads
// autoConnect() again instead of keeping the position the user gave it.
void DeviceScreenModel::setAutoConnect(bool on) {
    if (on == autoConnect()) return;
    autoConnectFailure_.take(services_.standardDefaults.failureToSet(AutoConnect::switchKey, on));
    emit autoConnectChanged();
    // Switched on while the trainer is idle, the automatic connect starts at once.
    services_.autoConnect.statusChanged();
}

QString DeviceScreenModel::pressureText() const {
    const auto& latest = device().latest();
    return latest ? qs(fmt::format("{:.2f} hPa", latest->pressure)) : dash;
}

QVariantList DeviceScreenModel::identityRows() const {
    std::optional<std::string> calibration;
    // Starts from an empty text so that words can be appended, with a comma before each but the
    // first: 46372 and 43981 give "46372, 43981". Without calibration the value stays absent and
    // shows as the dash.
    if (const auto& words = device().calibration()) {
        calibration = "";
        for (const std::uint16_t w : *words) *calibration += (calibration->empty() ? "" : ", ") + std::to_string(w);
    }
    // protocolVersion() gives a version even when the firmware has not been read, so the row waits
    // for the firmware rather than show one that nothing backs yet.
    const bool hasFirmware = device().firmware().has_value();
    return {row("Device", device().deviceName()),
            row("Firmware", device().firmware()),
            row("Hardware", device().hardware()),
            row("Serial", device().serial()),
            row("Protocol", hasFirmware ? std::optional(device().protocolVersion()) : std::nullopt),
            row("Battery (raw)", decimal(device().batteryRaw())),
            row("Calibration", calibration)};
}

bool DeviceScreenModel::showsFormula() const {
    return device().calibration().has_value();
}

QStringList DeviceScreenModel::formulaTitles() {
    QStringList titles;
    for (const PressureFormula formula : allCases<PressureFormula>()) titles.push_back(qs(std::string(title(formula))));
    return titles;
}

// The picker's position is the enum's number, while formulaTitles() lists the titles in the order
// of allCases. The two agree only as long as the enum counts from 0 in that same order.
int DeviceScreenModel::formulaIndex() const {
    return static_cast<int>(device().formula());
}

// An index that belongs to no formula matches nothing, and the formula already in use is not set
// again; both still emit changed.
void DeviceScreenModel::setFormulaIndex(int index) {
    for (const PressureFormula formula : allCases<PressureFormula>())
        if (static_cast<int>(formula) == index && formula != device().formula())
            formulaFailure_.take(device().setFormula(formula));
    // A refused formula leaves the picker on the one in use.
    emit changed();
}

// The drift factor has a row only under the ventaroLegacy formula, and shows the dash until there
// is a factor.
QVariantList DeviceScreenModel::measurementRows() const {
    QVariantList rows;
    if (device().formula() == PressureFormula::ventaroLegacy) {
        const auto& factor = device().pressureCorrection();
        rows.push_back(row("Drift factor", factor ? std::optional(fmt::format("{:.4f}", *factor)) : std::nullopt));
    }
    std::optional<std::string> table;
    // The table is chosen by protocol version and device name, so it too waits for the firmware.
    if (device().firmware())
        table = std::string(rawValue(DeviceConstants::kind(device().protocolVersion(), device().deviceName())));
    rows.push_back(row("Flow table", table));
    std::optional<std::string> rate;
    if (const auto& measured = device().measuredRate()) {
        // The period is in milliseconds: protocol "2" is expected to give 1000 / 50 = 20 readings
        // a second, any other 1000 / 20 = 50. A measured 19.84 shows as "19.8 (expected 20)".
        const double period = device().protocolVersion() == "2" ? 50 : 20;
        rate = fmt::format("{:.1f} (expected {:.0f})", *measured, 1000 / period);
    }
    rows.push_back(row("Readings per second", rate));
    return rows;
}

bool DeviceScreenModel::showsActions() const {
    return !device().gattTable().empty() || device().isStreaming();
}

// Also the guard of remeasureDrift(): loosening it here lets that call through in more states.
bool DeviceScreenModel::showsRemeasure() const {
    return device().calibration() && device().isStreaming() && device().formula() == PressureFormula::ventaroLegacy;
}

QString DeviceScreenModel::servicesLinkText() const {
    const std::size_t count = device().gattTable().size();
    return count == 0 ? QString() : qs(fmt::format("Bluetooth services ({})", count));
}

// Empty exactly when toggleProbe() would do nothing.
QString DeviceScreenModel::probeButtonText() const {
    if (!device().isStreaming()) return {};
    return device().probe() ? QStringLiteral("Stop reading") : QStringLiteral("Read unknown characteristics");
}

bool DeviceScreenModel::hasProbe() const {
    return device().probe().has_value();
}

// Lines a probe row lacks become empty texts here, not the dash of row(): AF04, for one, has no
// update count.
QVariantList DeviceScreenModel::probeRows() const {
    QVariantList rows;
    if (!device().probe()) return rows;
    for (const ProbeReadout::ProbeRow& probeRow : ProbeReadout::probeRows(*device().probe())) {
        rows.push_back(QVariantMap{{QStringLiteral("title"), qs(probeRow.title)},
                                   {QStringLiteral("bytes"), qs(probeRow.bytes)},
                                   {QStringLiteral("firstFour"), qs(probeRow.firstFour.value_or(""))},
                                   {QStringLiteral("count"), qs(probeRow.count.value_or(""))}});
    }
    return rows;
}

// The calibration may be absent; the raw sample then gives no row, while the other readings still
// do.
QVariantList DeviceScreenModel::probeValues() const {
    QVariantList rows;
    if (!device().probe()) return rows;
    for (const ProbeReadout::ValueRow& valueRow : ProbeReadout::valueRows(*device().probe(), device().calibration()))
        rows.push_back(QVariantMap{{QStringLiteral("title"), qs(valueRow.title)},
                                   {QStringLiteral("value"), qs(valueRow.value)}});
    return rows;
}

QVariantList DeviceScreenModel::serviceRows() const {
    QVariantList rows;
    for (const GATTEntry& entry : device().gattTable())
        rows.push_back(QVariantMap{{QStringLiteral("characteristic"), qs(entry.characteristic)},
                                   {QStringLiteral("service"), qs(entry.service)},
                                   {QStringLiteral("properties"), qs(DeviceServicesText::properties(entry))},
                                   {QStringLiteral("writable"), DeviceServicesText::isWritable(entry)}});
    return rows;
}

}  // namespace ventaro

/*
 * Turns the state of an oximeter device into the texts, flags and chart data of a panel, worked
 * out afresh at each read. setOximeter joins the device's signals into the one changed signal, on
 * which bindings read everything again. The device is held by a guarded pointer, so each getter
 * first checks for null and then answers with an empty, false or default value. The button's text
 * also decides what a press does.
 */
#include "VentaroUI/OximeterPanelModel.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <QVariantMap>

#include "VentaroCore/NumberFormat.h"
#include "VentaroUI/BluetoothOffText.h"
#include "VentaroUI/ChartAxis.h"

namespace ventaro {
namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// One row describes one strip. The member pointer picks the field of a reading, so strips()
// handles all values with the same loop.
struct StripKind {
    const char* title;
    const char* unit;
    const char* color;
    int decimals;
    std::optional<double> OximeterReading::*value;
};

// The order here is the order of the strips. The unit is more than a label: strips() picks the y
// scale by comparing it with "bpm".
constexpr StripKind stripKinds[] = {
    {"Pulse", "bpm", "pink", 0, &OximeterReading::pulse},
    {"SpO₂", "%", "blue", 0, &OximeterReading::oxygen},
    {"Perfusion", "%", "teal", 1, &OximeterReading::perfusion},
};

// The pulse strip fits its data; the per-cent strips start at zero.
ChartDomain yDomain(const QList<QPointF>& points, bool includesZero) {
    // Without points there is no minimum or maximum to dereference below, so a fixed range is
    // used.
    if (points.isEmpty()) return includesZero ? ChartDomain{0, 100} : ChartDomain{50, 100};
    const auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                                 [](QPointF a, QPointF b) { return a.y() < b.y(); });
    double lower = includesZero ? std::min(0.0, low->y()) : low->y();
    double upper = high->y();
    // At least 1, so a flat line still gets a range with some height. Pulse values 70 and 72 give
    // 69 to 73; per-cent values 96 and 97 give 0 to 106.7.
    const double margin = std::max(1.0, (upper - lower) * 0.1);
    if (!includesZero) lower -= margin;
    upper += margin;
    return {lower, upper};
}

}  // namespace

// An object of another type counts as no device. Setting the same device again returns early,
// which keeps its signals from being connected twice.
void OximeterPanelModel::setOximeter(QObject* oximeter) {
    auto* device = qobject_cast<OximeterDevice*>(oximeter);
    if (device == oximeter_) return;
    // Without this the former device would go on refreshing the panel.
    if (oximeter_) QObject::disconnect(oximeter_, nullptr, this, nullptr);
    oximeter_ = device;
    if (device != nullptr)
        for (auto signal : {&OximeterDevice::statusChanged, &OximeterDevice::deviceNameChanged,
                            &OximeterDevice::readingChanged, &OximeterDevice::historyChanged,
                            &OximeterDevice::waveformChanged, &OximeterDevice::autoConnectChanged})
            connect(device, signal, this, &OximeterPanelModel::changed);
    emit oximeterChanged();
    emit changed();
}

std::string OximeterPanelModel::statusText(const OximeterDeviceStatus& status,
                                           const std::optional<std::string>& deviceName, CentralState centralState) {
    using Kind = OximeterDeviceStatus::Kind;
    // No default case, so a compiler can warn when a kind is added; the empty return below only
    // serves values outside the enum.
    switch (status.kind) {
    case Kind::failed: return status.message;
    case Kind::bluetoothOff: return bluetoothOffText(centralState);
    case Kind::idle: return "Not connected";
    case Kind::scanning: return "Looking for an oximeter. Switch it on with a finger in it…";
    case Kind::connecting: return "Connecting…";
    case Kind::connected: return deviceName ? "Connected to " + *deviceName : "Connected";
    case Kind::waiting: return "The oximeter is off. It reconnects when it is on again.";
    }
    return {};
}

std::string OximeterPanelModel::valueText(std::optional<double> value, int decimals) {
    // The dash is also the mark by which strips() recognises a missing value, so both places must
    // change together.
    if (!value || !std::isfinite(*value)) return "–";
    return numberFormat::fixed(*value, decimals);
}

QString OximeterPanelModel::statusText() const {
    const OximeterDevice* device = oximeter_.data();
    return device ? qs(statusText(device->status(), device->deviceName(), device->centralState())) : QString();
}

QString OximeterPanelModel::buttonText() const {
    const OximeterDevice* device = oximeter_.data();
    if (device == nullptr) return {};
    using Kind = OximeterDeviceStatus::Kind;
    // The default covers scanning, connecting, connected and waiting, so a search or a wait can be
    // given up too. While Bluetooth is off there is no button.
    switch (device->status().kind) {
    case Kind::idle:
    case Kind::failed: return QStringLiteral("Connect");
    case Kind::bluetoothOff: return {};
    default: return QStringLiteral("Disconnect");
    }
}

bool OximeterPanelModel::autoConnect() const {
    const OximeterDevice* device = oximeter_.data();
    return device && device->autoConnect();
}

void OximeterPanelModel::setAutoConnect(bool on) {
    OximeterDevice* device = oximeter_.data();
    if (device == nullptr) return;
    // The result of the write goes to the object behind autoConnectFailure.
    autoConnectFailure_.take(device->setAutoConnect(on));
    // A refused change leaves the switch on the stored value.
    emit changed();
}

bool OximeterPanelModel::isConnected() const {
    const OximeterDevice* device = oximeter_.data();
    return device && device->isConnected();
}

// Looks at the pulse alone: a reading that has only oxygen or perfusion still shows the hint.
bool OximeterPanelModel::showsHint() const {
    const OximeterDevice* device = oximeter_.data();
    return device && device->isConnected() && !(device->reading() && device->reading()->pulse);
}

QVariantList OximeterPanelModel::strips() const {
    QVariantList strips;
    const OximeterDevice* device = oximeter_.data();
    if (device == nullptr) return strips;
    const auto& history = device->history();
    // The window ends at the newest reading, which each packet moves on.
    const Date now = history.empty() ? device->readingDate().value_or(Date{}) : history.back().date;
    for (const StripKind& kind : stripKinds) {
        // The x value is seconds before the newest reading: one taken 60 s earlier lies at -60,
        // the newest at 0. A missing or non-finite value adds no point, since a zero in its place
        // would distort the line and its range. Entries are not filtered by age here; xDomain sets
        // the window.
        QList<QPointF> points;
        for (const OximeterLiveReading& entry : history)
            if (const auto& value = entry.reading.*kind.value; value && std::isfinite(*value))
                points.append(QPointF(entry.date - now, *value));
        // Taken from the device's current reading and not from the history, so the number can be
        // missing while the line still has points.
        const std::optional<double> current = device->reading() ? (*device->reading()).*kind.value : std::nullopt;
        const std::string text = valueText(current, kind.decimals);
        const bool hasValue = text != "–";
        // The view makes this a comparison of characters; two plain char pointers would compare
        // addresses.
        const ChartDomain y = yDomain(points, std::string_view(kind.unit) != "bpm");
        // The keys are read by name from outside, so they must stay as they are. Without a current
        // value "color" turns to secondary while "lineColor" keeps the strip's own colour.
        strips.append(QVariantMap{
            {QStringLiteral("title"), QString::fromUtf8(kind.title)},
            {QStringLiteral("unit"), QString::fromUtf8(kind.unit)},
            {QStringLiteral("color"), QString::fromUtf8(hasValue ? kind.color : "secondary")},
            {QStringLiteral("lineColor"), QString::fromUtf8(kind.color)},
            {QStringLiteral("valueText"), qs(text)},
            {QStringLiteral("hasValue"), hasValue},
            {QStringLiteral("caption"), QString::fromUtf8(kind.title) + u' ' + QString::fromUtf8(kind.unit)},
            {QStringLiteral("accessibleValue"),
             hasValue ? qs(text) + u' ' + QString::fromUtf8(kind.unit) : QStringLiteral("no reading")},
            {QStringLiteral("points"), QVariant::fromValue(points)},
            {QStringLiteral("xDomain"), QVariant::fromValue(ChartDomain{-windowSeconds, 0})},
            {QStringLiteral("yDomain"), QVariant::fromValue(y)},
            {QStringLiteral("yLabels"),
             ChartAxis::labels(y, 2, [](double value) { return qs(numberFormat::fixed(value, 0)); })},
        });
    }
    return strips;
}

QList<QPointF> OximeterPanelModel::waveform() const {
    QList<QPointF> points;
    const OximeterDevice* device = oximeter_.data();
    if (device == nullptr) return points;
    const auto& samples = device->waveform();
    for (std::size_t i = 0; i < samples.size(); ++i) points.append(QPointF(double(i), double(samples[i])));
    return points;
}

// The last index is one less than the count: 200 samples give 0 to 199. With no sample or one, the
// range is 0 to 1, so it never has zero width.
ChartDomain OximeterPanelModel::waveformX() const {
    const OximeterDevice* device = oximeter_.data();
    const std::size_t count = device ? device->waveform().size() : 0;
    return {0, count > 1 ? double(count - 1) : 1.0};
}

// A current name hides the note, and the device may keep that name after a disconnect.
QString OximeterPanelModel::lastOximeterNote() const {
    const OximeterDevice* device = oximeter_.data();
    if (device == nullptr || device->deviceName()) return {};
    const auto last = device->lastName();
    if (!last) return {};
    return QStringLiteral("Last oximeter: ") + qs(*last) + QStringLiteral(". It connects by itself when it is on.");
}

void OximeterPanelModel::pressButton() {
    OximeterDevice* device = oximeter_.data();
    if (device == nullptr) return;
    // The action follows the text on the button, so the two cannot disagree. A new wording in
    // buttonText() must be repeated here, or the press does nothing.
    const QString button = buttonText();
    if (button == QLatin1String("Connect"))
        device->scan();
    else if (button == QLatin1String("Disconnect"))
        device->disconnect();
}

}  // namespace ventaro

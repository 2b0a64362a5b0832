/*
 * Builds the three parts on top of each other and wires them to one facade: the calibration works
 * on the link, and the stream on both. The constructor forwards each part's change signals under
 * the same names, so observers need to know only this object.
 */
#include "VentaroBluetooth/VentaroDevice.h"

#include <utility>

namespace ventaro {

// The initializers rely on the declaration order link_, calibration_, stream_, since each part
// receives references to the ones before it. Reordering the members would hand out references to
// unbuilt objects.
VentaroDevice::VentaroDevice(std::unique_ptr<BluetoothCentral> central, PressureCorrectionStore& corrections,
                             Defaults& defaults, Clock& clock, QObject* parent)
    : QObject(parent),
      link_(std::move(central)),
      calibration_(link_, corrections, defaults, clock),
      stream_(link_, calibration_, clock, [this] { emit latestChanged(); }) {
    // The parts' changes are this object's changes.
    connect(&link_, &VentaroDeviceLink::statusChanged, this, &VentaroDevice::statusChanged);
    connect(&link_, &VentaroDeviceLink::deviceNameChanged, this, &VentaroDevice::deviceNameChanged);
    connect(&link_, &VentaroDeviceLink::deviceIDChanged, this, &VentaroDevice::deviceIDChanged);
    connect(&link_, &VentaroDeviceLink::gattTableChanged, this, &VentaroDevice::gattTableChanged);
    connect(&calibration_, &VentaroDeviceCalibration::formulaChanged, this, &VentaroDevice::formulaChanged);
    connect(&calibration_, &VentaroDeviceCalibration::calibrationChanged, this,
            &VentaroDevice::calibrationChanged);
    connect(&calibration_, &VentaroDeviceCalibration::pressureCorrectionChanged, this,
            &VentaroDevice::pressureCorrectionChanged);
    // The protocolVersion property has no signal of its own and is notified through this one as
    // well.
    connect(&stream_, &VentaroDeviceStream::firmwareChanged, this, &VentaroDevice::firmwareChanged);
    connect(&stream_, &VentaroDeviceStream::hardwareChanged, this, &VentaroDevice::hardwareChanged);
    connect(&stream_, &VentaroDeviceStream::serialChanged, this, &VentaroDevice::serialChanged);
    connect(&stream_, &VentaroDeviceStream::batteryRawChanged, this, &VentaroDevice::batteryRawChanged);
    connect(&stream_, &VentaroDeviceStream::probeChanged, this, &VentaroDevice::probeChanged);
    connect(&stream_, &VentaroDeviceStream::measuredRateChanged, this, &VentaroDevice::measuredRateChanged);
}

}  // namespace ventaro

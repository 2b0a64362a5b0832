# The trainer's diagnostics screen: status and connection, the live pressure, the device's rows,
# the actions, the probe readout and the Bluetooth services list.
set(sources
  DeviceScreenModel.cpp
  DeviceScreenModel.h
  DeviceServices.cpp
  DeviceServices.h
  DeviceServicesText.cpp
  DeviceServicesText.h
  PressureHistory.cpp
  PressureHistory.h
  ProbeReadout.cpp
  ProbeReadout.h
)
set(tests
  DeviceReadoutTest.cpp
  DeviceScreenModelTest.cpp
  DeviceScreenTest.cpp
)
set(qml_files
  DeviceRow.qml
  DeviceScreen.qml
  DeviceServicesList.qml
  ProbeRow.qml
)

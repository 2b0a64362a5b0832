# The test screens: the static apnea test with its record detail, and the freediving hub.
set(sources
  ApneaTestModel.cpp
  ApneaTestModel.h
)
set(tests
  ApneaTestModelTest.cpp
)
set(qml_files
  ApneaClock.qml
  ApneaCountdownView.qml
  ApneaHoldView.qml
  ApneaReadyView.qml
  ApneaResultView.qml
  ApneaTestScreen.qml
)

# The Profile screen: body data, default level, the sound settings and the expected lung values.
set(sources
  ProfileScreenModel.cpp
  ProfileScreenModel.h
)
set(tests
  ProfileScreenModelTest.cpp
  ProfileScreenViewTest.cpp
)
set(qml_files
  BirthDateField.qml
  ProfileScreen.qml
  SoundSettingsSection.qml
  VoicePackImportRow.qml
  VolumeRow.qml
)

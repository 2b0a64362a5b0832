# The files the app hands to the user: CSV tables and the history file, written into a private
# folder, then offered in the share sheet to save where the user chooses (Save as…) or to open with
# the desktop's default application.
set(sources
  CSVFile.cpp
  CSVFile.h
  FileSharing.cpp
  FileSharing.h
)
set(tests
  CSVFileTest.cpp
  FileSharingTest.cpp
  ShareSheetTest.cpp
)
set(test_support
  SharingTestSupport.cpp
  SharingTestSupport.h
)
set(qml_files
  ShareSheet.qml
)
